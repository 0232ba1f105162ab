/*
 * Works out rotations and aim directions for creatures from the values passed in, and applies some
 * of them straight to scene objects. Nothing is kept here between calls; the slope rotation that
 * outlasts a frame belongs to the caller.
 */
#include "creatures/steering.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/projectiles/AimedShot.h"

namespace steering {

namespace {

constexpr float leanRate = 3;
constexpr float steepestLean = 45;

} // namespace

Quat heading(Vec3 direction)
{
    return Quat::lookRotation(direction.flat());
}

void turnBody(SceneObject& yChild, Vec3 from, Vec3 goal, float fraction)
{
    // The heading is stored as a local rotation, so it points the right way only while the parent
    // is unturned.
    yChild.setLocalRotation(slerp(yChild.localRotation(), heading(from - goal), fraction));
}

void handHeadingTo(SceneObject& yChild, SceneObject& root)
{
    // Read before the root is straightened, because turning the root turns the child with it.
    const Quat facing = heading(yChild.forward());
    root.setRotation(Quat::identity);
    yChild.setRotation(facing);
}

float shareThisFrame(float perStep)
{
    const float kept = 1 - clamp01(perStep);
    // With perStep 0.1 and a frame two physics steps long, 0.9 squared is 0.81, so the share is
    // 0.19.
    return 1 - std::pow(kept, Time::delta() / Time::physicsStep);
}

float limitAngle(float degrees, float limit)
{
    // With a limit of 45, 60 becomes 45, 300 becomes 315, and 350 stays as it is.
    return degrees < 180 ? std::min(degrees, limit) : std::max(degrees, 360 - limit);
}

void leanOnSlope(SceneObject& walker, LayerMask ground, std::optional<Quat>& normal)
{
    if (const auto hit = Physics::raycast({walker.position(), Vec3::down}, infinity, ground))
        normal = Quat::fromTo(walker.up(), hit->normal);
    if (!normal)
        return;
    const Vec3 lean = slerp(walker.rotation(), *normal, Time::delta() * leanRate).eulerAngles();
    walker.setEulerAngles({limitAngle(lean.x, steepestLean), lean.y, limitAngle(lean.z, steepestLean)});
}

Vec3 scatteredAim(Vec3 aim, float spread)
{
    return (aim.normalized() * AimedShot::aimDistance + AimedShot::scatter(spread)).normalized();
}

void launch(SceneObject& projectile, Vec3 velocity)
{
    if (const Ref<RigidBody> body = projectile.get<RigidBody>())
        body->setVelocity(velocity);
}

std::optional<RayHit> raycastPast(const SceneObject& self, const Ray& ray, float length, LayerMask mask)
{
    return Physics::raycastPast(self, ray, length, mask);
}

} // namespace steering
