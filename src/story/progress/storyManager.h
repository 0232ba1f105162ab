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
    };

    static inline int storyId = 0;
    static inline std::string planetScene = "gen";
    static inline bool usingStationStory = false;
    static inline Color currentFogColor = Color::clear;

    int doWaypointAnimation = 0;
    bool atVedarStation = false;

    int getCurrentNumber() const;
    std::optional<StarCell> getStoryPos() const;
    std::string getStoryName(int id) const;
    const staticPlanet& getPlanetStory(int id) const;
    bool isStoryPlanet(int seed) const;
    bool isStaticPlanet(int seed) const;
    bool isStoryStation(StarCell cell) const;
    int getPlanetStoryId(int seed) const;
    std::string getPlanetName(int seed) const;
    float getPlanetTemp(int seed) const;
    float getPlanetAtmosphere(int seed) const;
    int getPlanetLivability(int seed) const;
    float getPlanetWindspeed(int seed) const;

    void applyStoryColors(int seed);
    void setPlanetScene(int seed);
    void setStationScene(StarCell cell);
    void completedStory(int id);
    void eraseEverything();
};
