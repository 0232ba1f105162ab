#pragma once

#include "engine/physics/Physics.h"
#include "game.h"

// Where on the screen a touch began in this frame, unless it was on a widget or under pause.
// The mouse never taps: captured, its click is a shot, and free, it belongs to whatever is open.
std::optional<Vec2> worldTapPoint();

// What that touch hit in the world, if anything.
std::optional<RayHit> worldTap();

// If that touch hit a collider of `target`: how far the camera is from `anchor`.
std::optional<float> tapDistance(const SceneObject& target, const SceneObject& anchor);
