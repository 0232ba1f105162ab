#pragma once

#include "foundation/records/IRecordSerializable.h"
#include "foundation/singletons/ComponentSingleton.h"
#include "space/starmap/StarCell.h"

class flightPlanetsManager;
class solarsystemManager;
class starmapShip;
class starmapStar;
class sunManager;

// The ship's cockpit: the window, the dashboard with its map of stars and its solar system page, jumps between stars,
// and the approach to a planet or station. Every way out of the star map scene leads through its fades.
class starmapManager : public ComponentSingleton<starmapManager> {
public:
    static Ref<starmapManager> manager() { return Instance(); }

    using IntVector2 = StarCell;

    // One jump of the travel history.
    struct waypoint {
        Ref<SceneObject> line;
        IntVector2 start;
        IntVector2 end;
    };

    struct saveWaypoint : IRecordSerializable {
        IntVector2 start;
        IntVector2 end;

        void Serialize(RecordSerializer& a_RecordSerializer) const override;
        void Deserialize(RecordSerializer& a_RecordSerializer) override;
    };

    static constexpr IntVector2 homeCell{4999, 4999};
    static constexpr int oldWaypointSize = 5;

    static inline IntVector2 shipPos;
    // Newest first. Empty until the star map has run once.
    static inline std::vector<waypoint> oldPath;
    // Of the star selected last.
    static inline Color sunColor = Color::clear;

    // The map page
    Template starIcon;
    Ref<SceneObject> starParent;
    Ref<starmapStar> m_PlayerPosition;
    Ref<SceneObject> selected;
    Color starColor = Color::white;
    Color currentStarColor = Color::green;
    Color missionStarColor = Color::green;
    std::vector<Color> sunColors;
    Ref<Image> waypointLine;
    std::vector<Ref<Image>> questLines;
    std::vector<Ref<Image>> locationLines;

    // The rest of the interface
    Ref<SceneObject> topUI, dashboardUI, starMap, solarSystem;
    Ref<SceneObject> upArrow, downArrow, leftArrow, rightArrow;
    Ref<SceneObject> goButton, landGoButton, switchButton, flightButton, menuButton;
    Ref<SceneObject> shipInfoButton, dashboardButton, messagesButton;
    Ref<SceneObject> checkpointYesButton, checkpointNoButton;
    Ref<SceneObject> lowFuelWarning, lowFuelHint;
    Ref<Text> systemName, fuelCost, switchButtonText;

    // The ship and what is seen from it
    Ref<SceneObject> cameraPos;
    Ref<Camera> cam;
    Ref<sunManager> sun;
    Ref<ParticleSystem> warpStars;
    Ref<SceneObject> ludStars;
    Ref<solarsystemManager> solarS;
    Ref<flightPlanetsManager> flightPlanet;
    Ref<starmapShip> starShip;
    Asset<Texture> catFace;
    Asset<AudioClip> selectClick, hyperspaceSound, starMapSound, solarSystemSound, updateSound;

    // Requests to pan; the map keeps moving while one is set.
    bool usingUpArrow = false;
    bool usingDownArrow = false;
    bool usingLeftArrow = false;
    bool usingRightArrow = false;
    // Real seconds since the last selection.
    float doubleTapCounter = 1;
    bool traveling = false;
    // The map page is up and takes input.
    bool starmapActive = false;
    bool usingSolarsystem = false;
    // Which of the two pages the dashboard holds, whether or not it is being looked at.
    bool usingStarmap = true;

    // starmapGrid.cpp
    void generateMap(IntVector2 pos);
    void UpdatePlayerLocator(IntVector2 starmapPos);
    void upArrowState(bool state) { usingUpArrow = state; }
    void downArrowState(bool state) { usingDownArrow = state; }
    void leftArrowState(bool state) { usingLeftArrow = state; }
    void rightArrowState(bool state) { usingRightArrow = state; }

    // starmapJump.cpp
    void starSelected(int seed);
    // Selects and never jumps, however soon it follows another selection.
    void starControllerSelected(int seed);
    void pressedAction();
    void turnOnSelected();
    void turnOffSelected();
    void checkForDistance(const starmapStar& current, const starmapStar& target, bool jump);
    void travelToSystem();
    Routine finishSystemTravel(float delay);

    // starmapLines.cpp
    void drawWaypoint(Image& targetLine, Vec3 start, Vec3 end, Color color);
    void addOldWaypoint(const waypoint& newWaypoint);
    void clearWaypoint();
    void clearOldWaypoints();
    void setTargetLocation(IntVector2 targetLoc);

    // starmapViews.cpp
    void pressedCancel();
    void doWindowView();
    void doDashboardView();
    void doFlightModeView();
    void toggleDashboardView();
    void solarSystemView();
    void starmapView(int selectPos);
    void showSystemOnMap(IntVector2 pos);
    void setDashboardUIState(bool state);

    // starmapApproach.cpp
    void travelToPlanet(int planetSeed, bool isFlight);
    void travelToStation(bool isFlight);
    void choseYesCheckpoint();
    void choseNoCheckpoint();
    // Whether an encounter took the journey over. A scene without the encounters' managers meets none.
    bool checkRandomEncounter();
    void doVisualMove(float t);
    Routine fadeToPlanetScene();
    Routine fadeToStationScene();
    Routine fadeToCombatScene() { return fadeTo("combat"); }
    Routine fadeToAsteroidScene() { return fadeTo("asteroidField"); }
    Routine fadeToAbandonScene() { return fadeTo("genSpace"); }
    Routine fadeToDeathScene() { return fadeTo("death"); }
    Routine fadeToStarmapScene() { return fadeTo("starmap"); }
    void doStarmapFade() { start(fadeToStarmapScene()); }

    static void describe(Type<starmapManager>& type);

private:
    static constexpr int noSeed = -1;
    static constexpr float restFOV = 60;
    static constexpr Vec3 ludRestPos{0, 16, 402};

    void onStart() override;
    void update() override;
    void play(const Asset<AudioClip>& sound) const;

    // starmapGrid.cpp
    void placeStar(IntVector2 pos, int row, int column);
    Ref<starmapStar> starWithSeed(int seed) const;
    void snapLocatorToShipStar();
    void readPanKeys();
    void readSwipe();
    bool takesPanning() const;
    void panAsRequested();
    Routine lerpMap(IntVector2 step);
    Routine resetCanSelect();
    Routine delayControllerSelect(Ref<starmapStar> tempStar);

    // starmapJump.cpp
    Routine delayStarSelected(int seed, bool byPress);
    // Sets sunColor, and returns the system's name.
    std::string readStar(int seed) const;
    void keepFocusOn(const starmapStar& star);
    void refuseJump();
    Routine doTravel();

    // starmapLines.cpp
    // Hides the line unless both cells are on the grid, and says whether they are.
    bool drawBetween(Image& line, IntVector2 from, IntVector2 to, Color color);
    void drawOldWaypoints();
    void drawQuestLines();
    void drawLocationLines();
    void drawRoute(IntVector2 target, const std::vector<Ref<Image>>& lines, Color color);
    void growWaypointLine();
    Routine delayUpdateMission();
    Routine revealQuestLines();

    // starmapViews.cpp
    void easeCamera();
    void lookAtWindow();
    void lookAtDashboard();
    void hideDashboard();
    void showDashboardFrame();
    void setArrowsShown(bool shown);
    void setWindowButtonsShown(bool shown);
    // The map page, or else the solar system page.
    void showPage(bool map);
    void changeView(Routine animation);
    Routine animateWindow();
    Routine animateDashboard();
    Routine animateFlightMode();
    Routine animateLocationDashboard(IntVector2 pos);
    Routine glideToDashboard();
    Routine delayToggleDashboard();

    // starmapApproach.cpp
    Routine setupCheckpointDecision();
    void setCheckpointButtonState(bool state);
    void beginPlanetTravel();
    Routine doPlanetTravel(int curSeed);
    Routine doFlightPlanetTravel(int curSeed);
    Routine doStationTravel();
    Routine doFlightStationTravel();
    Routine leaveOrbit();
    void chooseRandomEncounter();
    Routine fadeTo(std::string scene);

    // The grid
    std::vector<Ref<starmapStar>> objects;
    // The cell at the grid's centre, and the one that the map page opens on.
    IntVector2 currentPos;
    IntVector2 mapPos;
    int shipSeed = 0;
    std::string currentSystemName;
    bool canMove = true;
    bool canSelect = true;
    bool canSwipe = false;
    bool swiped = false;
    float swipeCounter = 0;
    Vec2 startSwipe;

    // The pending jump
    int selectedSeed = noSeed;
    float travelFuelCost = 0;
    waypoint tempWaypoint;
    // The length that the selection line grows to.
    float destSize = 0;

    // The routes
    IntVector2 locationTarget;
    std::vector<float> questSizes;
    bool drawQuestNow = false;
    bool animatingQuestLines = false;
    // The segment being revealed.
    int questLineCount = 0;

    // What the camera and the warp streaks ease towards
    RoutineHandle viewChange;
    Vec3 targetPos;
    Quat targetRot;
    float targetFOV = restFOV;
    float ludSize = 0;
    float ludTrans = 0.5f;
    Vec3 ludTargetPos = ludRestPos;
};
