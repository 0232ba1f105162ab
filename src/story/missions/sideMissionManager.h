#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The side missions: their catalogues, and those that the player has accepted.
class sideMissionManager : public ComponentSingleton<sideMissionManager> {
public:
    static Ref<sideMissionManager> manager() { return Instance(); }

    struct sideMission {
        std::string name;
        std::string description;
        std::string location;
        std::string completedPref;
    };

    struct savedMission {
        std::string name;
        std::string description;
        std::string location;
        std::string progressId;
        std::string progressName;
        int progressNeeded = 0;
        int currentProgress = 0;
    };

    const std::vector<savedMission>& getSavedMissions() const;
    // The planet catalogue, then the station catalogue.
    std::vector<sideMission> getAllMissions() const;
    void removeSavedMission(const std::string& name);
    void deleteAllData();

    bool isMissionActive(const std::string& missionName) const;
    bool updateMissionProgressWithCompleteCheck(const std::string& id);
};
