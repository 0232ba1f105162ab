/*
 * Works out where objects stand in the world from their local poses. Local setters check and store
 * a value, then mark the object and everything below it as stale; the world pose is computed at
 * the next read. World setters convert into the parent's space and end in the local setters.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool SceneObject::acceptsPose(bool finite) const
{
    if (!finite)
        Log::fault("Refused a pose that is not finite for [{}].", path());
    return finite;
}

void SceneObject::setLocalPosition(Vec3 position)
{
    if (position != local.position && acceptsPose(position.isFinite())) {
        local.position = position;
        invalidatePose();
    }
}

void SceneObject::setLocalRotation(Quat rotation)
{
    // One infinite or NaN part makes the sum infinite or NaN, so a single test covers the four.
    if (rotation != local.rotation && acceptsPose(std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w))) {
        local.rotation = rotation.normalized();
        invalidatePose();
    }
}

void SceneObject::setLocalScale(Vec3 scale)
{
    if (scale != local.scale && acceptsPose(scale.isFinite())) {
        local.scale = scale;
        invalidatePose();
    }
}

Vec3 SceneObject::worldScale() const
{
    if (!parentObject)
        return local.scale;
    // Projecting onto the turned axes keeps the sign: scale -2 below a parent of 3 gives -6, where
    // a column's length would give 6.
    const Mat4& axes = matrix();
    return {dot(axes.column(0), right()), dot(axes.column(1), up()), dot(axes.column(2), forward())};
}

void SceneObject::setPosition(Vec3 position)
{
    setLocalPosition(parentObject ? parentObject->pointToLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation)
{
    setLocalRotation(parentObject ? parentObject->rotation().inverse() * rotation.normalized() : rotation);
}

void SceneObject::lookAt(Vec3 point, Vec3 up)
{
    if (point != position())
        setRotation(Quat::lookRotation(point - position(), up));
}

Vec3 SceneObject::pointToLocal(Vec3 point) const
{
    // Undoes the parents first, then position, rotation and scale. With position 10 and scale 2,
    // unturned, 16 becomes 3. A scale of nearly 0 gives 0 instead of a division by it.
    const Vec3 scaled =
        local.rotation.inverse() * ((parentObject ? parentObject->pointToLocal(point) : point) - local.position);
    const auto divided = [](float length, float scale) { return std::abs(scale) > 1e-12f ? length / scale : 0; };
    return {divided(scaled.x, local.scale.x), divided(scaled.y, local.scale.y), divided(scaled.z, local.scale.z)};
}

void SceneObject::refreshPose() const
{
    cached = {Mat4::pose(local.position, local.rotation, local.scale), local.rotation};
    if (parentObject) {
        // Refreshes a stale parent first, and so on upwards. The rule that invalidatePose relies
        // on follows: a fresh object has no stale one above it.
        const WorldPose& above = parentObject->world();
        cached = {above.matrix * cached.matrix, above.rotation * local.rotation};
    }
    poseStale = false;
}

// Below a stale object everything is stale already.
void SceneObject::invalidatePose()
{
    // Watchers are therefore told once, and not again until somebody has read the pose.
    if (std::exchange(poseStale, true))
        return;
    for (const auto& child : childObjects)
        child->invalidatePose();
    if (poseWatched)
        for (const auto& component : components)
            if (component->watchesPose)
                component->onPoseChanged();
}

} // namespace engine
