#pragma once

#include "game.h"

// Counts one step of a side mission, once: when its creature or ship dies, or when it is activated.
class sideMissionProgress : public Component {
public:
    std::string progressId;
    std::string notificationMessage;
    std::string sfxManagerSoundName;
    bool canUse = true;

    void checkProgress();

    static void describe(Type<sideMissionProgress>& type);
};

// Switches its object off at the start unless a mission is accepted.
class sideMissionObject : public Component {
public:
    std::string requiredMission;
    // Also goes when the mission ends, as a mark on the map must.
    bool endsWithMission = false;

    static void describe(Type<sideMissionObject>& type);

private:
    void onStart() override { start(checkMission()); }

    Routine checkMission();
};
