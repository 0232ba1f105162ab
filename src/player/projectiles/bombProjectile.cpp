/*
 * Runs a bomb or missile from fuse or contact to blast. Both ways lead to doExplosion, which acts
 * once: it shows the effect, then turns the sphere collider into a trigger of the blast's size.
 * Foes inside that trigger arrive through the same onTriggerEnter as a direct hit, and the list of
 * victims keeps each from being hurt twice. The body is destroyed shortly afterwards. missileAggro
 * is separate and only hands enemies to the bulletManager.
 */
#include "player/projectiles/bombProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "player/projectiles/bulletManager.h"
#include "player/projectiles/hitReactions.h"

namespace {

const Registered<bombProjectile, missileAggro> registered;

constexpr int blinkingMaterial = 2;
// The blink quickens as the fuse runs down.
constexpr float blinksPerFuse = 10;
constexpr float baseDamage = 5;
constexpr float shakeTime = 0.5f;
constexpr float blastTime = 0.025f;

// The body has to outlast the widening of its collider, since the blast's victims are found by
// trigger entries that come afterwards.
Routine removeAfterBlast(Ref<SceneObject> body)
{
    co_await seconds(blastTime);
    body->destroy();
}

} // namespace

void bombProjectile::describe(Type<bombProjectile>& type)
{
    type.field("fuseTime", &bombProjectile::fuseTime)
        .field("changeColors", &bombProjectile::changeColors)
        .field("damage", &bombProjectile::damage)
        .field("explosionParticle", &bombProjectile::explosionParticle)
        .field("canSwitchColor", &bombProjectile::canSwitchColor)
        .field("explodeColliderSize", &bombProjectile::explodeColliderSize)
        .field("radiusUpgrade", &bombProjectile::radiusUpgrade)
        .field("damageUpgrade", &bombProjectile::damageUpgrade)
        .field("hurtsPlayer", &bombProjectile::hurtsPlayer)
        .field("playerDamage", &bombProjectile::playerDamage)
        .field("isMissile", &bombProjectile::isMissile)
        .field("canFuse", &bombProjectile::canFuse)
        .state("exploded", &bombProjectile::exploded)
        .message("doExplosion", &bombProjectile::doExplosion);
}

void bombProjectile::onStart()
{
    // The colour must be kept before the first blink overwrites it.
    if (changeColors)
        origColor = get<MeshRenderer>()->material(blinkingMaterial).color();
    if (fuseTime == 0)
        canFuse = false;
}

void bombProjectile::update()
{
    if (exploded)
        return;
    if (canFuse)
        fuseTime -= Time::delta();
    if (!canSwitchColor)
        return;
    colorTime += Time::delta();
    // The interval is a tenth of the fuse that is left: 0.2 s with 2 s to go, 0.1 s with 1 s to
    // go.
    if (colorTime > fuseTime / blinksPerFuse) {
        switchColor();
        colorTime = 0;
    }
    if (fuseTime <= 0)
        doExplosion();
}

void bombProjectile::switchColor()
{
    if (!changeColors)
        return;
    get<MeshRenderer>()->material(blinkingMaterial).setColor(useColor ? Color::white : origColor);
    useColor = !useColor;
}

void bombProjectile::doExplosion()
{
    // Victims of the blast call this again from onTriggerEnter. Without the guard each would
    // repeat the effect, the camera shake and the removal.
    if (std::exchange(exploded, true))
        return;
    if (explosionParticle)
        instantiate(*explosionParticle, object().position());
    doExplosionDamage();
}

void bombProjectile::doExplosionDamage()
{
    // From here on, victims take 5 plus the saved upgrade level, so 8 at level 3. A direct hit was
    // dealt before this with the damage the field held until then.
    damage = baseDamage + static_cast<float>(saveManager::GetInt(damageUpgrade));
    if (changeColors)
        get<MeshRenderer>()->setEnabled(false);
    // A kinematic body stays where it exploded, so the blast does not drift or fall. The RigidBody
    // is optional, but the SphereCollider is required.
    if (const Ref<RigidBody> body = get<RigidBody>())
        body->setKinematic(true);
    const Ref<SphereCollider> blast = get<SphereCollider>();
    blast->setTrigger(true);
    blast->setRadius(blastRadius());
    if (playerControls::player)
        playerControls::player->broadcast("doCameraShake", shakeTime);
    start(removeAfterBlast(object()));
}

float bombProjectile::blastRadius() const
{
    // Each level adds 30% for bombs and 10% for missiles; any other key adds nothing. With a size
    // of 1 and level 2, a bomb reaches 1.6 and a missile 1.2.
    const float gainPerLevel = radiusUpgrade == "bombRadius" ? 0.3f : radiusUpgrade == "missileRadius" ? 0.1f : 0;
    return explodeColliderSize * (1 + gainPerLevel * static_cast<float>(saveManager::GetInt(radiusUpgrade)));
}

bool bombProjectile::hurts(const SceneObject& other) const
{
    return hurtsPlayer ? other.hasTag("Player") : other.hasTag("Enemy") || other.hasTag("Explodable");
}

void bombProjectile::onTriggerEnter(Collider& other)
{
    const Ref<SceneObject> victim = other.object();
    if (!hurts(*victim) || std::ranges::count(victims, victim) > 0)
        return;
    // The victim is recorded before anything is sent to it, so a further entry by another of its
    // colliders is ignored.
    victims.push_back(victim);

    if (hurtsPlayer) {
        if (const Ref<playerHealth> health = victim->get<playerHealth>())
            health->gotHit(playerDamage);
    } else {
        victim->send("explosionHit", damage);
        victim->send("alerted");
        hitReactions::blamePlayer(*victim);
        if (isMissile)
            victim->send("missileHit");
    }
    // This follows the damage because doExplosion replaces the damage value. For entries during
    // the blast it does nothing.
    doExplosion();
}

void missileAggro::describe(Type<missileAggro>& type)
{
    type.field("bScript", &missileAggro::bScript);
}

void missileAggro::onTriggerEnter(Collider& other)
{
    // The bulletManager decides whether to take the enemy: it refuses when it is not homing or
    // already has a target.
    if (other.object().hasTag("Enemy"))
        bScript->getHomingTarget(other.object());
}
