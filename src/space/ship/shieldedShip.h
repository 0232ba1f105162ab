#pragma once

#include "game.h"

// What the player's ship has both in combat and among the asteroids: a shield that recharges a point at a time, and
// a dodge that needs a rest.
class shieldedShip : public Component {
public:
    void addShieldHealth(float amount) { shieldHealth = clamp(shieldHealth + amount, 0, origShield); }

    static void describe(Type<shieldedShip>& type);

protected:
    // In full, from the ship's state; false when there is none, and the upgrade levels had to do.
    bool raiseShield();
    // Every frame.
    void rechargeShield();
    // After a hit.
    void rebootShield();
    // Seconds from one dodge to the next.
    static float dodgeInterval();

    float shieldHealth = 10;
    float origShield = 10;
    // Seconds since the last point was regained; below 0 while the shield reboots.
    float shieldCounter = 0;

private:
    float shieldRechargeRate = 0;
};
