#pragma once

#include "game.h"

// The places of three services that only iOS has. They do nothing on any other platform.
class iosAchievements : public Component {
public:
    // Only iOS has this service.
    static void describe(Type<iosAchievements>& type) { type.unplaced(Unplaced::otherPlatform); }
};
class iCloudManager : public Component {
public:
    // Only iOS has this service.
    static void describe(Type<iCloudManager>& type) { type.unplaced(Unplaced::otherPlatform); }
};
class iosReplayKit : public Component {
public:
    // Only iOS has this service.
    static void describe(Type<iosReplayKit>& type) { type.unplaced(Unplaced::otherPlatform); }
};
