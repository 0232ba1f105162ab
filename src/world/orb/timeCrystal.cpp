/*
 * Runs a timed sequence when an orb enters the volume. onTriggerEnter() sends the orb to its place
 * and starts doActivation(), which shows the two triggers in turn, then waits for the spin-up and
 * the blast one after the other. A saved key carries only the fact of the waking over to later
 * visits, where onStart() reads it.
 */
#include "world/orb/timeCrystal.h"

#include "engine/animation/Animator.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/cameraManager.h"
#include "world/orb/quelliumPickup.h"

namespace {

const Registered<timeCrystal> registered;

constexpr std::string_view wokenKey = "didTimeCrystal";
constexpr float sceneDelay = 2;
constexpr float rampTime = 3;
constexpr float shakeTime = 0.75f;
constexpr float blastTime = 10;
// Scale a second at first, and how much of that is added each second.
constexpr float blastGrowth = 50;
constexpr float blastAcceleration = 2;

} // namespace

void timeCrystal::describe(Type<timeCrystal>& type)
{
    type.field("quelliumTargetPos", &timeCrystal::quelliumTargetPos)
        .field("delay", &timeCrystal::delay)
        .field("timeBlast", &timeCrystal::timeBlast)
        .field("sceneTrigger", &timeCrystal::sceneTrigger)
        .field("cTrigger", &timeCrystal::cTrigger);
}

void timeCrystal::onStart()
{
    get<Animator>()->speed = 0;
    if (saveManager::GetInt(wokenKey) == 0)
        cTrigger->setActive(false);
}

void timeCrystal::onTriggerEnter(Collider& other)
{
    const auto orb = quelliumPickup::of(other);
    // The orb is tested first, so other colliders do not use up the single activation.
    if (!orb || std::exchange(used, true))
        return;
    orb->setCrystalTarget(quelliumTargetPos);
    start(doActivation());
}

Routine timeCrystal::doActivation()
{
    cTrigger->setActive(true);
    // Recorded before the waits, so leaving during the sequence still counts as having woken it.
    saveManager::SetInt(wokenKey, 1);
    co_await seconds(sceneDelay);
    sceneTrigger->setActive(true);
    // `delay` counts from the arrival, and 2 seconds of it are already spent: the default of 5
    // leaves 3 to wait.
    co_await seconds(delay - sceneDelay);
    co_await rampUpAnimator();
    if (const auto camera = cameraManager::Instance())
        camera->doCameraShake(shakeTime);
    co_await growBlast();
}

Routine timeCrystal::rampUpAnimator()
{
    for (float pace = 0; pace < 1;) {
        pace += Time::delta() / rampTime;
        get<Animator>()->speed = pace;
        co_await endOfFrame();
    }
}

Routine timeCrystal::growBlast()
{
    for (float blastCounter = 0; blastCounter <= blastTime; blastCounter += Time::delta()) {
        co_await nextFrame();
        // The growth rate climbs from 50 a second at the start to 50 * (1 + 2 * 10) = 1050 a
        // second at the end, which adds about 5500 to the scale in all.
        const float speed = 1 + blastAcceleration * blastCounter;
        timeBlast->setLocalScale(timeBlast->localScale() + Vec3::one * (Time::delta() * blastGrowth * speed));
    }
    timeBlast->setLocalScale(Vec3::zero);
}
