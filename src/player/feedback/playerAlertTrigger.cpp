/*
 * Sizes a trigger sphere by the player's noise and sends "alerted" to tagged objects inside it.
 * update eases the radius towards the walking noise; a shot sets it directly and holds that off
 * through canUpdate. canUse outranks both and keeps the radius at zero for the first second after
 * enabling.
 */
#include "player/feedback/playerAlertTrigger.h"

#include "engine/physics/CharacterController.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<playerAlertTrigger> registered;

constexpr float quietTime = 1;
constexpr float shotHoldTime = 0.5f;
constexpr float stealthShare = 0.5f;
constexpr float dampingPerQuantum = 0.15f;
constexpr float easing = 10;

} // namespace

void playerAlertTrigger::describe(Type<playerAlertTrigger>& type)
{
    type.field("controller", &playerAlertTrigger::controller)
        .field("walkingAlertMultiplier", &playerAlertTrigger::walkingAlertMultiplier)
        .message("updateAlertTrigger", &playerAlertTrigger::updateAlertTrigger)
        .message("updateUpgrade", &playerAlertTrigger::updateUpgrade);
}

void playerAlertTrigger::onCreate()
{
    if (!trigger)
        trigger = this;
    col = get<SphereCollider>();
}

void playerAlertTrigger::onEnable()
{
    updateUpgrade();
    // A hold that was cut short must not leave the radius stuck.
    canUpdate = true;
    start(keepQuiet());
}

Routine playerAlertTrigger::keepQuiet()
{
    canUse = false;
    col->setRadius(0);
    co_await seconds(quietTime);
    canUse = true;
}

void playerAlertTrigger::updateUpgrade()
{
    walkingAlert = saveManager::GetInt("playerStealth") <= 0;
}

void playerAlertTrigger::update()
{
    // A speed of 5 with the multiplier at 2 gives a radius of 10, or 5 with the stealth upgrade.
    const float noise = controller->velocity().length() * walkingAlertMultiplier * (walkingAlert ? 1 : stealthShare);
    if (!canUse)
        col->setRadius(0);
    else if (canUpdate)
        col->setRadius(lerp(col->radius(), noise, Time::delta() * easing));
}

void playerAlertTrigger::updateAlertTrigger(float intensity)
{
    // Two of them leave 70 percent of the radius; from seven on the clamp makes shots silent.
    const float damping = dampingPerQuantum * static_cast<float>(saveManager::GetInt("trinketQuantum"));
    col->setRadius(intensity * clamp01(1 - damping));
    start(holdRadius());
}

Routine playerAlertTrigger::holdRadius()
{
    canUpdate = false;
    co_await seconds(shotHoldTime);
    canUpdate = true;
}

void playerAlertTrigger::onTriggerStay(Collider& other)
{
    if (other.object().hasTag("Enemy") || other.object().hasTag("Creature"))
        other.object().broadcast("alerted");
}
