#include "creatures/health/enemyProjectile.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"

static const Registered<enemyProjectile, freezeBeam> registered;

void enemyProjectile::describe(Type<enemyProjectile>& type)
{
    type.field("lifeTime", &enemyProjectile::lifeTime)
        .field("damage", &enemyProjectile::damage)
        .field("hitPlayerParticle", &enemyProjectile::hitPlayerParticle)
        .field("destroyOnHit", &enemyProjectile::destroyOnHit)
        .field("hitEnemies", &enemyProjectile::hitEnemies)
        .field("useBroadcast", &enemyProjectile::useBroadcast);
}

void enemyProjectile::update()
{
    lifeTime -= Time::delta();
    if (lifeTime < 0)
        object().destroy();
}

bool enemyProjectile::isTarget(const SceneObject& other) const
{
    const std::string& tag = other.tag();
    return tag == "Player" || tag == "Ground" || tag == "Wall" || (hitEnemies && (tag == "Enemy" || tag == "Creature"));
}

void enemyProjectile::onTriggerEnter(Collider& other)
{
    if (!isTarget(other.object()))
        return;
    if (hitPlayerParticle)
        instantiate(*hitPlayerParticle, object().position());
    if (useBroadcast)
        other.object().broadcast("gotHit", damage);
    else
        other.object().send("gotHit", damage);
    if (destroyOnHit)
        object().destroy();
}

void enemyProjectile::onCollisionEnter(const Collision& collision)
{
    if (destroyOnHit && (hitEnemies || !collision.collider->object().hasTag("Enemy")))
        object().destroy();
}

void freezeBeam::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        playerControls::ofPlayer().doFreeze();
}
