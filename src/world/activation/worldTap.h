#pragma once

#include "engine/physics/Physics.h"
#include "game.h"

// What a touch that began in this frame hit in the world, if anything. A touch on a widget or under pause hits nothing.
// The mouse never taps: captured, its click is a shot, and free, it belongs to whatever is open.
std::optional<RayHit> worldTap();
