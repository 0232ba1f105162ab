#pragma once

#include "game.h"

// The places of three services that only iOS has. They do nothing on any other platform.
class iosAchievements : public Component {};
class iCloudManager : public Component {};
class iosReplayKit : public Component {};
