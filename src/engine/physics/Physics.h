#pragma once

#include "engine/physics/Collider.h"

#include <functional>

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    // The collider's object.
    SceneObject& object() const { return collider->object(); }
};

enum class Triggers { hit, ignore };

// Queries see this frame's poses. A ray ignores a collider that it starts inside; its direction needs no unit length.
namespace Physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};

std::optional<RayHit> raycast(const Ray& ray, float length = infinity, LayerMask mask = LayerMask::rays,
                              Triggers triggers = Triggers::hit);
// The nearest hit on a collider that `accepts`: the ray goes on through the others. It is asked during the search, and
// must not query the physics itself.
std::optional<RayHit> raycast(const Ray& ray, float length, const std::function<bool(const Collider&)>& accepts,
                              LayerMask mask = LayerMask::rays, Triggers triggers = Triggers::hit);
// The nearest hit on a collider that is neither on `self` nor below it.
std::optional<RayHit> raycastPast(const SceneObject& self, const Ray& ray, float length = infinity,
                                  LayerMask mask = LayerMask::rays, Triggers triggers = Triggers::hit);
// One hit for each collider, nearest first.
std::vector<RayHit> raycastAll(const Ray& ray, float length = infinity, LayerMask mask = LayerMask::rays,
                               Triggers triggers = Triggers::hit);
// The nearest hit on something solid, or on a trigger volume whose object answers `message` with `argument`: the
// volumes that are there for other reasons (sensing, scanning, checkpoints) are seen through.
std::optional<RayHit> raycastFor(std::string_view message, const Argument& argument, const Ray& ray,
                                 float length = infinity, LayerMask mask = LayerMask::rays);
std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::rays, Triggers triggers = Triggers::hit);
std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length, LayerMask mask = LayerMask::rays,
                                 Triggers triggers = Triggers::hit);
// The nearest collider that `stopsAt` accepts: the sweep goes on through the others.
std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length,
                                 const std::function<bool(const Collider&)>& stopsAt, LayerMask mask = LayerMask::rays,
                                 Triggers triggers = Triggers::hit);
// Whether the two give each other trigger entries and exits while they overlap: one of them is a trigger, both have
// contacts, neither is part of the other's object or body, the pair is not ignored, and a trigger meets scenery only
// on a rigid body.
bool triggersMeet(const Collider& a, const Collider& b);
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::all,
                                         Triggers triggers = Triggers::hit);

// The two neither block nor notice each other.
void ignorePair(Collider& a, Collider& b, bool ignore = true);

} // namespace Physics
} // namespace engine
