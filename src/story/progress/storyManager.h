#pragma once

#include "foundation/singletons/ComponentSingleton.h"
#include "space/starmap/StarCell.h"

// The story counter, and the table that says where each step takes place.
class storyManager : public ComponentSingleton<storyManager> {
public:
    static Ref<storyManager> story() { return Instance(); }

    struct staticPlanet {
        int storyId = 0;
        std::string sceneName;
        std::string planetName;
        std::string systemName;
        float planetTemp = 80;
        float planetAtmosphere = 100;
        int planetLivability = 50;
        float planetWindspeed = 10;
        std::string questName;
        std::string questDescription;
        int seedReplacement = 0;
        bool station = false;
        Color wallColor = Color::clear;
        Color groundColor = Color::clear;
        Color fogColor = Color::white;
        std::optional<StarCell> systemLocation;

        static void describe(Type<staticPlanet>& type);
    };

    // How many steps are completed, which is also the id of the current one. Follows the save on every scene load.
    static inline int storyId = 0;
    // What to load for the planet or station being entered.
    static inline std::string planetScene = "gen";
    static inline bool usingStationStory = false;
    static inline Color currentFogColor = Color::clear;

    // Entry i is step i.
    std::vector<staticPlanet> staticPlanets;
    Asset<Material> wallColor;
    Asset<Material> groundColor;
    Asset<AudioClip> missionComplete;
    // Erasing leaves the starting position of a demonstration.
    bool demoDebug = false;
    // 1 asks the star map to animate the route to the new target.
    int doWaypointAnimation = 0;
    bool atVedarStation = false;

    int getCurrentNumber() const { return storyId; }
    const std::vector<staticPlanet>& getAllStories() const { return staticPlanets; }
    // These two throw for a step outside the table.
    const staticPlanet& getCurrentStory() const;
    const staticPlanet& getPlanetStory(int id) const;
    std::optional<StarCell> getStoryPos() const;
    std::string getStoryName(int id) const;
    // In percent.
    float getStoryProgress() const;

    // A story planet or station belongs to the current step, a static planet to any.
    bool isStoryPlanet(int seed) const;
    bool isStaticPlanet(int seed) const;
    bool isStoryStation(StarCell cell) const;

    // Of the first step that takes the seed over.
    int getPlanetStoryId(int seed) const;
    std::string getStoryScene(int seed) const;
    std::string getPlanetName(int seed) const;
    float getPlanetTemp(int seed) const;
    float getPlanetAtmosphere(int seed) const;
    int getPlanetLivability(int seed) const;
    float getPlanetWindspeed(int seed) const;

    void applyStoryColors(int seed);
    void setPlanetScene(int seed);
    void setStationScene(StarCell cell);

    // Moves the counter up to `id`. A step that is already done only ends its replay.
    void completedStory(int id);
    void debugCompletedStory() { completedStory(storyId + 1); }
    void updateStoryId();
    void applySavedStoryId();
    void checkFinishAchievement() {}

    // Deletes all progress and restarts the game.
    void eraseEverything();

    // The save key of the mission log's running line for a step.
    static std::string logLineKey(int id);

    static void describe(Type<storyManager>& type);

private:
    void RegisterInstance() override;
    void onEnable() override;

    void readSave();
    bool announceCompletion() const;
    // These give none when no step matches.
    const staticPlanet* stepWithId(int id) const;
    const staticPlanet* firstStepOn(int seed) const;
    const staticPlanet* currentStepOn(int seed) const;

    template <class Value>
    Value ofPlanet(int seed, Value staticPlanet::*member, Value otherwise) const
    {
        const staticPlanet* step = firstStepOn(seed);
        return step ? step->*member : otherwise;
    }
};
