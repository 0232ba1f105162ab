#include "creatures/health/enemyProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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

void enemyProjectile::onStart()
{
    if (const Ref<SphereCollider> own = get<SphereCollider>(); own && own->isTrigger())
        sphere = own;
    lastPosition = object().position();
}

void enemyProjectile::update()
{
    sweep();
    lifeTime -= Time::delta();
    if (lifeTime < 0)
        object().destroy();
}

// Entries are found where the round stands at the start of a frame. What lies between that and where it stood a frame
// before is looked at here: the first target that the sphere crossed without touching it at either end.
void enemyProjectile::sweep()
{
    const Vec3 from = std::exchange(lastPosition, object().position());
    if (spent || !sphere || !sphere->isEnabled())
        return;
    const Vec3 way = lastPosition - from;
    const float length = way.length();
    if (!(length > 1e-4f))
        return;

    const Vec3 scale = object().worldScale();
    const float radius = sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vec3 centre = object().matrix().point(sphere->center());
    const std::vector<Ref<Collider>> touchedNow = Physics::overlapSphere(centre, radius);
    const auto stopsAt = [&](const Collider& other) {
        // Only what its own contacts would find: neither itself nor, for a round without a body, the scenery.
        if (!isTarget(other.object()) || !Physics::triggersMeet(*sphere, other))
            return false;
        return std::ranges::none_of(touchedNow, [&](const Ref<Collider>& known) { return known.get() == &other; });
    };
    const Vec3 start = centre - way;
    if (const auto hit = Physics::sphereCast({start, way}, radius, length, stopsAt, LayerMask::all)) {
        strike(hit->object(), start + way / length * hit->distance);
        // It went no further than that: what it touches where it stands now, it never reached.
        stopped = destroyOnHit;
    }
}

bool enemyProjectile::isTarget(const SceneObject& other) const
{
    const std::string& tag = other.tag();
    return tag == "Player" || tag == "Ground" || tag == "Wall" || (hitEnemies && (tag == "Enemy" || tag == "Creature"));
}

// What it crossed on the way here comes first: a wall in front of the player stops it. What it touches where it
// stands all counts, as all of that it reached in the same moment.
void enemyProjectile::onTriggerEnter(Collider& other)
{
    sweep();
    if (!stopped && isTarget(other.object()))
        strike(other.object(), object().position());
}

void enemyProjectile::strike(SceneObject& other, Vec3 where)
{
    if (hitPlayerParticle)
        instantiate(*hitPlayerParticle, where);
    if (useBroadcast)
        other.broadcast("gotHit", damage);
    else
        other.send("gotHit", damage);
    if (destroyOnHit) {
        spent = true;
        object().destroy();
    }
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
