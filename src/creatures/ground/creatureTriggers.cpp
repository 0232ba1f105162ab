/*
 * Turns contacts with trigger volumes into orders for creatures, mostly sent as messages by name
 * to the object concerned. aggroTrigger is the one that paces itself: its update opens a turn and
 * its onTriggerStay spends it on the first suitable object reported.
 */
#include "creatures/ground/creatureTriggers.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace {

const Registered<aggroTrigger, stopEnemyTrigger, enemyWaterTrigger, forceEnemyIdlePos> registered;

constexpr float proposalInterval = 0.1f;

} // namespace

void aggroTrigger::update()
{
    counter += Time::delta();
    if (counter > proposalInterval) {
        counter = 0;
        canCheck = true;
    }
}

void aggroTrigger::onTriggerStay(Collider& other)
{
    SceneObject& found = other.object();
    // Its own body is always inside, and would use up every turn.
    if (!canCheck || object().parent() == found)
        return;
    if (!found.hasTag("Player") && !found.hasTag("Enemy") && !found.hasTag("Creature"))
        return;
    // The turn is spent before the creature check and whatever the parent makes of the proposal,
    // so several objects in the sensor share one turn per interval.
    counter = 0;
    canCheck = false;
    const Ref<basicGroundEnemy> creature = found.get<basicGroundEnemy>();
    // Anything without a basicGroundEnemy is proposed, but a ground creature is passed over when
    // its behaviorType is aggressive.
    if (!creature || creature->behaviorType != basicGroundEnemy::aggressionType::aggressive)
        object().parent()->send("setAggroTarget", Ref<SceneObject>(found));
}

void stopEnemyTrigger::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Enemy"))
        other.object().send("returnToOrigin");
}

void enemyWaterTrigger::describe(Type<enemyWaterTrigger>& type)
{
    type.field("root", &enemyWaterTrigger::root).field("particle", &enemyWaterTrigger::particle);
}

void enemyWaterTrigger::onTriggerEnter(Collider& other)
{
    if (!other.object().hasTag("Water"))
        return;
    // root and particle are each optional, so a sensor may send messages, show particles or do
    // both.
    if (root)
        root->send("enteredWater");
    if (particle)
        particle->play();
}

void enemyWaterTrigger::onTriggerExit(Collider& other)
{
    if (!other.object().hasTag("Water"))
        return;
    if (root)
        root->send("exitedWater");
    if (particle)
        particle->stop();
}

void forceEnemyIdlePos::describe(Type<forceEnemyIdlePos>& type)
{
    type.field("targetPos", &forceEnemyIdlePos::targetPos).message("setIdlePos", &forceEnemyIdlePos::setIdlePos);
}

void forceEnemyIdlePos::setIdlePos(Ref<SceneObject> creature)
{
    // A creature without a basicGroundEnemy is left as it is.
    if (const Ref<basicGroundEnemy> walker = creature->get<basicGroundEnemy>())
        walker->forceIdlePosition(targetPos->position());
}
