/*
 * Bites what stays inside a trigger volume. Each onTriggerStay call checks the stun, spent and
 * readyAt gates, then isPrey decides by owner and tag, and bite deals the damage and sets the next
 * gate. The owner's basicGroundEnemy, if it has one, narrows the prey to its current aggro object.
 */
#include "creatures/ground/enemyBite.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/health/enemyHealth.h"
#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<enemyBite> registered;

constexpr float pauseAfterBite = 0.75f;

} // namespace

void enemyBite::describe(Type<enemyBite>& type)
{
    type.field("damage", &enemyBite::damage)
        .field("playerOnly", &enemyBite::playerOnly)
        .field("enemyOnly", &enemyBite::enemyOnly)
        .field("canUseDelay", &enemyBite::canUseDelay)
        .field("oneTimeUse", &enemyBite::oneTimeUse)
        .field("ignoreParent", &enemyBite::ignoreParent)
        .field("useReset", &enemyBite::useReset)
        .field("biteParent", &enemyBite::biteParent)
        .message("setEnemyParent", &enemyBite::setEnemyParent)
        .message("enemyDied", &enemyBite::enemyDied)
        .message("stunEnemy", &enemyBite::stunEnemy);
}

void enemyBite::onStart()
{
    // Until this runs readyAt is infinity, so no contact bites. With the default delay of 1, a
    // start at time 20 allows the first bite at 21.
    readyAt = Time::now() + canUseDelay;
}

void enemyBite::setEnemyParent(Ref<SceneObject> parent)
{
    if (!ignoreParent)
        biteParent = parent;
}

Routine enemyBite::stunEnemy()
{
    stunned = true;
    co_await seconds(enemyHealth::stunTime);
    stunned = false;
}

void enemyBite::onTriggerStay(Collider& other)
{
    if (!stunned && !spent && Time::now() >= readyAt && isPrey(other.object()))
        bite(other.object());
}

bool enemyBite::isPrey(SceneObject& other) const
{
    if (biteParent == other)
        return false;
    // Comes before the aggro check, so such a bite ignores whom its owner is after.
    if (enemyOnly)
        return other.hasTag("Enemy");
    const Ref<basicGroundEnemy> biter = owner();
    if (biter && biter->getAggroObject() != other)
        return false;
    // Another creature is prey only if the biter chases creatures or started out aggroed on this
    // one; playerOnly still rules it out.
    const bool hunted =
        biter && (biter->chaseCreatures || biter->aggroOnStartObject == other) && other.hasTag("Creature");
    return other.hasTag("Player") || (!playerOnly && (hunted || other.hasTag("Enemy")));
}

// Asked whenever something stays in reach, so kept for as long as the owner and its creature last.
Ref<basicGroundEnemy> enemyBite::owner() const
{
    if (!biteParent)
        return nullptr;
    if (!ownerCreature || &ownerCreature->object() != biteParent.get())
        ownerCreature = biteParent->get<basicGroundEnemy>();
    return ownerCreature;
}

void enemyBite::bite(SceneObject& victim)
{
    if (const Ref<basicGroundEnemy> biter = owner())
        biter->doResetAttack();
    // Resistance stops only the damage. The alert and aggro messages below go out regardless.
    const bool isAcid = object().name().find("acid") != std::string::npos;
    if (!isAcid || saveManager::GetInt("toxinResistance") == 0)
        victim.send("gotHit", damage);
    victim.send("enemyAlert");
    if (biteParent) {
        victim.send("forceSetAggroTarget", biteParent);
        if (victim.hasTag("Enemy"))
            victim.send("checkForHurtAggro", biteParent);
    }
    // With neither flag set, readyAt stays in the past and the next contact call can bite again.
    if (oneTimeUse)
        spent = true;
    else if (useReset)
        readyAt = Time::now() + pauseAfterBite;
}
