/*
 * Forwards damage to a linked object with the amount unchanged; while no target is set, the hit is
 * dropped.
 */
#include "player/projectiles/damageRelays.h"

static const Registered<sendDamage, relayHurt> registered;

void sendDamage::describe(Type<sendDamage>& type)
{
    type.field("target", &sendDamage::target).message("gotHit", &sendDamage::gotHit);
}

void sendDamage::gotHit(float amount)
{
    if (target)
        target->send("gotHit", amount);
}

void relayHurt::describe(Type<relayHurt>& type)
{
    type.base<sendDamage>();
}
