/*
 * Takes a creature's damage and runs its death. Hits reach gotHit by message or from the hit
 * relays, pass a short lock and go out again as broadcasts. The hit that uses up the health calls
 * doDeath, which starts timed routines for the loot and the death particle. The enemyDied
 * broadcast also reaches an enemyDeathEvent on the creature, which signals its target.
 */
#include "creatures/health/enemyHealth.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/props/propId.h"
#include "player/controls/playerControls.h"
#include "story/missions/sideMissionProgress.h"

namespace {

const Registered<enemyHealth, enemyDeathEvent> registered;

constexpr float hurtLockTime = 0.1f;
constexpr float lootDelay = 1;

} // namespace

void enemyHealth::lootDrop::describe(Type<lootDrop>& type)
{
    type.field("lootObject", &lootDrop::lootObject).field("dropChance", &lootDrop::dropChance);
}

void enemyHealth::describe(Type<enemyHealth>& type)
{
    type.field("health", &enemyHealth::health)
        .field("particleDelay", &enemyHealth::particleDelay)
        .field("deathParticle", &enemyHealth::deathParticle)
        .field("stunParticle", &enemyHealth::stunParticle)
        .field("loot", &enemyHealth::loot)
        .state("isDead", &enemyHealth::isDead)
        .message("gotHit", &enemyHealth::gotHit)
        .message("explosionHit", &enemyHealth::explosionHit)
        .message("doStun", &enemyHealth::doStun);
}

void enemyHealth::gotHit(float amount)
{
    // Hits that arrive during the lock are dropped whole, not saved up.
    if (!canHurt)
        return;
    object().broadcast("healthReduced");
    start(resetHurt());
    // A dead body still announces healthReduced and renews the lock, but loses no more health.
    if (isDead)
        return;
    health -= amount;
    // Exactly zero also kills. From 5, hits of 2 leave 3, then 1, then -1, so the third is fatal.
    if (health <= 0)
        doDeath();
    else
        object().broadcast("enemyHurt");
}

Routine enemyHealth::resetHurt()
{
    canHurt = false;
    co_await seconds(hurtLockTime);
    canHurt = true;
}

void enemyHealth::doDeath()
{
    // Set before the broadcasts, so that a hit they set off cannot start a second death.
    isDead = true;
    const Ref<SceneObject> player = playerControls::player;
    object().broadcast("setScaleState", false);
    if (const Ref<sideMissionProgress> mission = get<sideMissionProgress>())
        mission->checkProgress();
    setStunShown(false);
    start(extraDeathContent());

    const Ref<CharacterController> body = get<CharacterController>();
    // The controller stays enabled until lootDelay has passed; without this the body would block
    // the player meanwhile.
    if (body && player && player->get<CharacterController>())
        Physics::ignorePair(*body, *player->get<CharacterController>());
    if (const Ref<propId> prop = get<propId>())
        prop->propDestroyed();
    object().setLayer(Layer::ignoreRays);

    if (player)
        player->broadcast("killedEnemy", Ref<SceneObject>(object()));
    // enemyDied must come first: enemyFlash ends any flash on it, so in the other order the
    // killing hit would show no white.
    object().broadcast("enemyDied");
    object().broadcast("enemyHurt");
    start(delayParticle());
}

Routine enemyHealth::extraDeathContent()
{
    co_await seconds(lootDelay);
    if (const Ref<CharacterController> body = get<CharacterController>())
        body->setEnabled(false);
    // Each entry rolls on its own, so one death can drop several items or none. A dropChance of 25
    // succeeds about one time in four.
    for (const lootDrop& entry : loot)
        if (Random::range(0.f, 100.f) < entry.dropChance && entry.lootObject)
            drop(entry.lootObject);
}

void enemyHealth::drop(const Template& lootObject)
{
    const Ref<RigidBody> body = instantiate(*lootObject, object().position()).get<RigidBody>();
    if (!body)
        return;
    // The upward part is never below 200, so loot always hops up, while the sideways parts can go
    // either way.
    const auto push = [](int from, int to) { return static_cast<float>(Random::range(from, to)); };
    body->addForce({push(-300, 300), push(200, 400), push(-300, 300)});
}

Routine enemyHealth::delayParticle()
{
    co_await seconds(particleDelay);
    if (deathParticle)
        instantiate(*deathParticle, object().position()).setParent(object());
}

void enemyHealth::doStun()
{
    object().broadcast("stunEnemy");
    start(showStunParticle());
}

Routine enemyHealth::showStunParticle()
{
    setStunShown(true);
    // enemyBite waits for the same stunTime, so the particle shows for as long as the bite is held
    // back.
    co_await seconds(stunTime);
    setStunShown(false);
}

void enemyHealth::setStunShown(bool shown)
{
    if (stunParticle)
        stunParticle->setActive(shown);
}

void enemyDeathEvent::describe(Type<enemyDeathEvent>& type)
{
    type.field("targetEvent", &enemyDeathEvent::targetEvent).message("enemyDied", &enemyDeathEvent::enemyDied);
}

void enemyDeathEvent::enemyDied()
{
    // The first death uses up the signal, even if there is no target.
    if (!std::exchange(used, true) && targetEvent)
        targetEvent->broadcast("callEvent");
}
