#pragma once

#include "game.h"

namespace engine {
struct RayHit;
}

// The turning, leaning and aiming that all creatures share.
namespace steering {

// The rotation about the vertical axis alone that turns z towards `direction`.
Quat heading(Vec3 direction);
// Turns a part, whose model faces backward, `fraction` of the way to facing from `from` to `goal`.
void turnBody(SceneObject& yChild, Vec3 from, Vec3 goal, float fraction);
// Straightens a root that was spawned turned and hands its heading to the part, which `turnBody` relies on.
void handHeadingTo(SceneObject& yChild, SceneObject& root);
// The share of the way to close in this frame, so that a turn or glide that closes `perStep` of the way once in each
// physics step covers as much in a second at any frame rate, rather than more the more frames there are.
float shareThisFrame(float perStep);
// Keeps an Euler angle, read as 0..360, within `limit` degrees of level.
float limitAngle(float degrees, float limit);
// Leans a walker into the slope below it. `normal` remembers the lean over gaps.
void leanOnSlope(SceneObject& walker, LayerMask ground, std::optional<Quat>& normal);
// A unit vector along `aim` that misses by up to `spread` on each axis at a distance of 100.
Vec3 scatteredAim(Vec3 aim, float spread);
// Does nothing for a projectile without a rigid body.
void launch(SceneObject& projectile, Vec3 velocity);
// The nearest hit beyond the creature `self`: the volumes on its own model that take shots are neither ground, wall
// nor cover to it.
std::optional<RayHit> raycastPast(const SceneObject& self, const Ray& ray, float length = infinity,
                                  LayerMask mask = LayerMask::rays);

} // namespace steering
