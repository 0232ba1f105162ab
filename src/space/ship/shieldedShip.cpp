/*
 * Keeps the shield's strength and timing for a ship: derived classes raise it, recharge it frame
 * by frame and call rebootShield to delay the recharge.
 */
#include "space/ship/shieldedShip.h"

#include "space/ship/shipManager.h"

namespace {

constexpr float rechargeInterval = 0.5f;
constexpr float rebootTime = 8.5f;

} // namespace

void shieldedShip::describe(Type<shieldedShip>& type)
{
    type.state("shieldHealth", &shieldedShip::shieldHealth);
}

bool shieldedShip::raiseShield()
{
    const bool managed = static_cast<bool>(shipManager::manager());
    if (!managed)
        Log::error("Combat couldn't find ship manager");
    // Without a manager, a shieldMaxHealth level of 3 gives 10 + 2 * 3 = 16.
    shieldHealth = origShield = managed ? shipManager::shieldMax : shipManager::upgraded(10, 2, "shieldMaxHealth");
    shieldRechargeRate = shipManager::upgraded(0, 0.05f, "shipShieldRecharge");
    return managed;
}

void shieldedShip::rechargeShield()
{
    shieldCounter += Time::delta();
    // Each recharge level takes 0.05 s off the wait: at level 4 a point returns after 0.3 s
    // instead of 0.5 s.
    if (shieldCounter > rechargeInterval - shieldRechargeRate) {
        shieldCounter = 0;
        addShieldHealth(1);
    }
}

void shieldedShip::rebootShield()
{
    // Starting below zero is what makes the pause: at level 3 the counter begins at -5.5 and has
    // to climb back through 0 before the usual interval counts.
    shieldCounter = shipManager::upgraded(-rebootTime, 1, "shipShieldReboot");
}

float shieldedShip::dodgeInterval()
{
    // Each level saves 2 s: level 3 gives 9 s.
    return shipManager::upgraded(15, -2, "dodgeCooldown");
}
