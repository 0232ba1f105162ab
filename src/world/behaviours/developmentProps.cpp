/*
 * Registers components whose descriptions mark them as unplaced, either as development aids or as
 * unused. Several of them are no more than described settings. Code runs in `cubeTest`, which
 * turns its object in each update, and in `Movement`, which walks a path in a coroutine and
 * reports its start and end through callbacks.
 */
#include "world/behaviours/developmentProps.h"

#include "engine/audio/AudioClip.h"

namespace {

const Registered<notifyOnDestroy, altarManager, cubeTest, ObjectPlacer, paintObject, Movement> registered;

constexpr float cubeTurnRate = 90;
constexpr float hoverHeight = 0.5f;
constexpr float reach = 0.01f;

} // namespace

void cubeTest::describe(Type<cubeTest>& type)
{
    // For checking rotations by eye.
    type.unplaced(Unplaced::development);
    type.field("x", &cubeTest::x).field("y", &cubeTest::y).field("z", &cubeTest::z);
}

void cubeTest::update()
{
    // The angles are applied before `y` grows, so the first update shows exactly the values from
    // the scene, and the logged vector belongs to the rotation just set.
    object().setEulerAngles({x, y, z});
    y += cubeTurnRate * Time::delta();
    Log::info("{}", toText(object().right()));
}

void Movement::describe(Type<Movement>& type)
{
    // The game has no grid of tiles to hop along.
    type.unplaced(Unplaced::unused);
    type.field("movementSpeed", &Movement::movementSpeed);
}

void Movement::MoveWithPath(std::vector<Vec3>& path, MovementCallback callback)
{
    // This reverses the caller's own vector and leaves it in walking order, so passing the same
    // vector again would walk it the other way. The coroutine takes its path by value and does not
    // depend on that vector afterwards.
    std::ranges::reverse(path);
    start(follow(path, std::move(callback)));
}

Routine Movement::follow(std::vector<Vec3> path, MovementCallback callback)
{
    // Both callbacks must be set, since calling an empty `std::function` throws. An empty path
    // still calls both.
    callback.OnStart();
    for (const Vec3 point : path) {
        const Vec3 goal = point + Vec3::up * hoverHeight;
        const float leg = distance(object().position(), goal);
        // Only x and z are compared. A point straight above or below is therefore reached at once,
        // and a leg of length 0 skips the loop and its division.
        for (Vec3 at = object().position(); std::abs(at.x - goal.x) > reach || std::abs(at.z - goal.z) > reach;) {
            // `leg` stays fixed while `at` moves, so the steps shrink towards the goal. With a
            // speed of 8, a leg of 1 and frames of 1/32 s the weight is 0.25, leaving 0.75, then
            // about 0.56 of the way. `reach` ends this approach.
            at = lerp(at, goal, Time::delta() * movementSpeed / leg);
            object().setPosition(at);
            co_await nextFrame();
        }
        // Removes what is left within `reach`, and the height, so the next leg starts exactly on
        // the point.
        object().setPosition(goal);
    }
    callback.OnStop();
}

void notifyOnDestroy::describe(Type<notifyOnDestroy>& type)
{
    // Nothing shows its notification, so no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("notification", &notifyOnDestroy::notification)
        .field("timeOnScreen", &notifyOnDestroy::timeOnScreen)
        .field("notificationSound", &notifyOnDestroy::notificationSound);
}

void ObjectPlacer::describe(Type<ObjectPlacer>& type)
{
    // A brush for placing objects by hand while building a level.
    type.unplaced(Unplaced::development);
    type.field("layerMask", &ObjectPlacer::layerMask)
        .field("objectLayer", &ObjectPlacer::objectLayer)
        .field("objectsPerClick", &ObjectPlacer::objectsPerClick)
        .field("placeRadius", &ObjectPlacer::placeRadius)
        .field("minScale", &ObjectPlacer::minScale)
        .field("maxScale", &ObjectPlacer::maxScale)
        .field("orientation", &ObjectPlacer::orientation);
}

void paintObject::describe(Type<paintObject>& type)
{
    // A brush for placing objects by hand while building a level.
    type.unplaced(Unplaced::development);
    type.field("spawnObject", &paintObject::spawnObject)
        .field("randomY", &paintObject::randomY)
        .field("parentOnSpawn", &paintObject::parentOnSpawn);
}
