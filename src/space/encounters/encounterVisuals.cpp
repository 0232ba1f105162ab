/*
 * Animates encounter objects by switching one on and moving the carrier they share, and glides
 * hostile ship models to a set position. Starting a jump or an approach hides all the objects
 * first, so a leftover does not ride along with the new one.
 */
#include "space/encounters/encounterVisuals.h"

namespace {

const Registered<encounterVisuals, starmapEnemyShips> registered;

constexpr int noVisual = -1;

constexpr Vec3 sweepStart{0, 2.5f, 300};
constexpr Vec3 sweepEnd{0, 2.5f, -100};
constexpr float sweepTime = 3;

constexpr Vec3 belowWindow{0, -5, 15};
constexpr Vec3 inWindow{0, 0.6f, 10};
constexpr Vec3 behindShip{0, -10, -10};
constexpr float easeTime = 24;

} // namespace

void encounterVisuals::describe(Type<encounterVisuals>& type)
{
    type.field("encounterParent", &encounterVisuals::encounterParent)
        .field("visualObjects", &encounterVisuals::visualObjects);
}

void encounterVisuals::doWarpAnimation(float delay, int objectNum)
{
    clearAll();
    if (objectNum != noVisual)
        play(warpAnimation(delay, objectNum));
}

void encounterVisuals::doPlanetEntrance(float delay, int objectNum)
{
    clearAll();
    if (objectNum != noVisual)
        play(planetAnimationEntrance(delay, objectNum));
}

void encounterVisuals::clearAll()
{
    for (const Ref<SceneObject>& shown : visualObjects)
        shown->setActive(false);
}

void encounterVisuals::play(Routine animation)
{
    // The old animation is stopped first, as two running together would both set the carrier's
    // position.
    playing.stop();
    playing = start(std::move(animation));
}

Routine encounterVisuals::warpAnimation(float delay, int objectNum)
{
    co_await seconds(delay);
    visual(objectNum).setActive(true);
    // The way from z 300 to -100 takes three seconds, so the object crosses z 0 at t = 0.75, after
    // 2.25 seconds.
    for (float t = 0; t <= 1;) {
        t += Time::delta() / sweepTime;
        encounterParent->setLocalPosition(lerp(sweepStart, sweepEnd, t));
        co_await endOfFrame();
    }
    co_await seconds(2);
    visual(objectNum).setActive(false);
}

Routine encounterVisuals::planetAnimationEntrance(float delay, int objectNum)
{
    co_await seconds(delay);
    visual(objectNum).setActive(true);
    co_await ease(belowWindow, inWindow);
}

Routine encounterVisuals::planetAnimationExit(float delay)
{
    co_await seconds(delay);
    co_await ease(inWindow, behindShip);
}

// Each step covers the fraction t of what is left, and t itself grows, so the move is nearly done
// long before `easeTime`: at 60 frames a second about 28% of the way remains after one second and
// under 1% after two.
Routine encounterVisuals::ease(Vec3 from, Vec3 to)
{
    encounterParent->setLocalPosition(from);
    for (float t = 0; t <= 1;) {
        t += Time::delta() / easeTime;
        // With time stopped t keeps its value, and without this test the carrier would go on
        // creeping towards the target.
        if (Time::delta() > 0)
            encounterParent->setLocalPosition(lerp(encounterParent->localPosition(), to, t));
        co_await endOfFrame();
    }
}

void starmapEnemyShips::describe(Type<starmapEnemyShips>& type)
{
    type.field("endPos", &starmapEnemyShips::endPos)
        .field("speed", &starmapEnemyShips::speed)
        .field("ships", &starmapEnemyShips::ships);
}

void starmapEnemyShips::startEnemyShip(int n)
{
    ships.at(static_cast<std::size_t>(n))->setActive(true);
    start(glide());
}

Routine starmapEnemyShips::glide()
{
    // Measured from a fixed start, the pace is even: speed 0.5 takes two seconds, and speed 0
    // would never arrive.
    const Vec3 startPos = object().localPosition();
    for (float goTime = 0; goTime < 1;) {
        co_await nextFrame();
        goTime += Time::delta() * speed;
        object().setLocalPosition(lerp(startPos, endPos, goTime));
    }
}
