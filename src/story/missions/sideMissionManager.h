#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The side missions: their catalogues, and those that the player has accepted.
class sideMissionManager : public ComponentSingleton<sideMissionManager> {
public:
    static Ref<sideMissionManager> manager() { return Instance(); }

    bool isMissionActive(const std::string& missionName) const;
    bool updateMissionProgressWithCompleteCheck(const std::string& id);
};
