/*
 * Sends the whole damagePerSecond as a single hit, unscaled by frame time, whenever a "Player"
 * object is reported inside and toxinResistance is 0.
 */
#include "player/health/hazardDamage.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"

static const Registered<hazardDamage> registered;

void hazardDamage::describe(Type<hazardDamage>& type)
{
    type.field("damagePerSecond", &hazardDamage::damagePerSecond);
}

void hazardDamage::onTriggerStay(Collider& other)
{
    if (other.object().hasTag("Player") && saveManager::GetInt("toxinResistance") == 0)
        other.object().send("gotHit", damagePerSecond);
}
