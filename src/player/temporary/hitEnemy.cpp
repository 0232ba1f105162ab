/*
 * Deals melee damage to tagged objects inside the volume while the weapon is unlocked. A hit also
 * alerts the victim, blames the player, starts the rest, pushes the victim along the camera's view
 * and wears the parent weapon. temporaryWeapon sets the damage and opens and closes the lock
 * around each swing.
 */
#include "player/temporary/hitEnemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/camera/cameraManager.h"
#include "player/projectiles/hitReactions.h"
#include "player/temporary/temporaryWeapon.h"

static const Registered<hitEnemy> registered;

void hitEnemy::describe(Type<hitEnemy>& type)
{
    type.field("resetDelay", &hitEnemy::resetDelay)
        .field("hitSound", &hitEnemy::hitSound)
        .field("weaponLocked", &hitEnemy::weaponLocked)
        .field("damage", &hitEnemy::damage);
}

void hitEnemy::onTriggerStay(Collider& other)
{
    SceneObject& victim = other.object();
    // One flag serves all victims: after a hit on one, the others are spared too until resetDelay
    // has passed.
    if (weaponLocked || !canHit ||
        !(victim.hasTag("Enemy") || victim.hasTag("Creature") || victim.hasTag("Explodable")))
        return;

    victim.broadcast("gotHit", damage);
    victim.send("alerted");
    hitReactions::blamePlayer(victim);
    if (hitSound)
        get<AudioSource>()->playOneShot(hitSound);
    start(rest());
    hitReactions::pushBack(victim, cameraManager::Instance()->cam()->object().forward());
    if (const Ref<temporaryWeapon> weapon = object().parent() ? object().parent()->get<temporaryWeapon>() : nullptr)
        weapon->reduceHealth();
}

Routine hitEnemy::rest()
{
    canHit = false;
    co_await seconds(resetDelay);
    canHit = true;
}
