/*
 * Passes hits on parts of a creature to whatever holds its health. meshHitCollider forwards them
 * unchanged to rootParent, while bodyPart scales them for a given enemyHealth. Both also change
 * their colliders when the creature dies.
 */
#include "creatures/health/hitRelays.h"

#include "creatures/health/enemyHealth.h"
#include "engine/physics/Collider.h"

static const Registered<meshHitCollider, bodyPart> registered;

void meshHitCollider::describe(Type<meshHitCollider>& type)
{
    type.field("noEnemyHealth", &meshHitCollider::noEnemyHealth)
        .field("rootParent", &meshHitCollider::rootParent)
        .message("setEnemyParent", &meshHitCollider::setEnemyParent)
        .message("gotHit", &meshHitCollider::gotHit)
        .message("explosionHit", &meshHitCollider::explosionHit)
        .message("enemyDied", &meshHitCollider::enemyDied);
}

void meshHitCollider::gotHit(float amount)
{
    relay("gotHit", amount);
}

void meshHitCollider::explosionHit(float amount)
{
    Log::error("Explosion Hit");
    relay("explosionHit", amount);
}

void meshHitCollider::relay(std::string_view message, float amount)
{
    // Hits that come before setEnemyParent has supplied a root are dropped.
    if (!rootParent)
        return;
    // A message keeps its name, so the root can tell explosions from shots. An enemyHealth gets
    // gotHit for both.
    if (noEnemyHealth)
        rootParent->send(message, amount);
    else if (const Ref<enemyHealth> health = rootParent->get<enemyHealth>())
        health->gotHit(amount);
}

void meshHitCollider::enemyDied()
{
    // A joint may carry more than one volume.
    for (const Ref<Collider>& collider : object().getAll<Collider>())
        collider->setEnabled(false);
}

void bodyPart::describe(Type<bodyPart>& type)
{
    type.field("healthScript", &bodyPart::healthScript)
        .field("damageMultiplier", &bodyPart::damageMultiplier)
        .message("gotHit", &bodyPart::gotHit)
        .message("enemyDied", &bodyPart::enemyDied);
}

void bodyPart::gotHit(float amount)
{
    if (!healthScript)
        return;
    Log::info("Hit body part {}", object().name());
    // With a multiplier of 2, a hit of 3 costs 6 health.
    healthScript->gotHit(amount * damageMultiplier);
}

void bodyPart::enemyDied()
{
    // As a trigger the part no longer blocks anything, but it still registers overlaps.
    if (const Ref<Collider> collider = get<Collider>())
        collider->setTrigger(true);
}
