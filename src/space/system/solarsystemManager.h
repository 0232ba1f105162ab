#pragma once

#include "space/system/Destination.h"

class flightPlanetsManager;
class planetManager;

// The dashboard's solar system page: a model of the ship's system, in which the player picks a planet or the station,
// reads about it, and lands.
class solarsystemManager : public Component {
public:
    Template ring;
    Ref<SceneObject> sun;
    Ref<Camera> cam;
    Color rimColor;
    Color innerColor;
    Color selectRimColor = Color::red;
    Color selectInnerColor = Color::red;
    Ref<nameGenerator> nameGen;
    // Must generate, and must have no colour manager, whose draws would move every planet.
    Ref<atmosphereManager> atmos;
    Ref<flightPlanetsManager> flightPlanet;
    Ref<SceneObject> landGoButton;
    Ref<Text> planetNameText, tempText, atmosphereText, seedText, conditionText;
    Asset<AudioClip> selectClick;

    // Builds the system of the star whose seed the generator has just been given.
    void generatePlanets(const std::string& sysName);
    void doSystemButtonDestroy();
    void clearPlanetInfo();

    // A second selection in quick succession lands.
    void selectedPlanet(Ref<SceneObject> planet);
    void selectedStation(Ref<SceneObject> model);
    void deselectedPlanet(Ref<SceneObject> model);
    void cancelDoubleTap() { doubleTapCounter = 1; }
    bool isSelected(Ref<SceneObject> model) const { return model == curSelected; }
    // The planets and the station, for whatever must keep clear of them on the page.
    std::vector<Ref<SceneObject>> bodies() const;
    void loadPlanet();

    static void describe(Type<solarsystemManager>& type);

private:
    void update() override;

    void addRing(const Orbit& orbit);
    bool isDoubleTapOn(Ref<SceneObject> model) const;
    void select(Ref<SceneObject> model, const Destination& destination);
    void showCondition();
    void shadeAll();

    std::vector<Ref<SceneObject>> rings;
    std::vector<Ref<SceneObject>> planets;
    Ref<SceneObject> station;
    // The planet or station that the story points at; may be none.
    Ref<SceneObject> storyPlanet;
    // Without " System".
    std::string systemName;

    Ref<SceneObject> curSelected;
    Destination current;
    bool canLand = true;
    // Real seconds since the last selection.
    float doubleTapCounter = 1;
};
