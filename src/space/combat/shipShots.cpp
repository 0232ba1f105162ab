/*
 * Gives the fight its two kinds of shot: projectiles whose fate a ray decides before they fly, and
 * a beam that hurts at once. A ShipShot makes its projectile and casts its ray on construction,
 * and launch then sends it off. The railgun casts its own ray, sends the damage itself and leaves
 * the beam as a picture that fades.
 */
#include "space/combat/shipShots.h"

#include "engine/audio/AudioSource.h"
#include "player/projectiles/bulletManager.h"

namespace {

const Registered<railgunWeapon> registered;

constexpr float shotRange = 5000;
constexpr float beamTime = 0.1f;

} // namespace

ShipShot::ShipShot(const SceneObject& bullet, const SceneObject& muzzle, Ray aim)
    : projectile(instantiate(bullet, muzzle.position(), muzzle.rotation()).get<bulletManager>()),
      hit(Physics::raycast(aim))
{}

bool ShipShot::launch(Vec3 fallback) const
{
    // A hit beyond 5000 units still gives the destination, but no victim and no impact particle.
    const Vec3 destination = hit ? hit->point : fallback;
    const bool hurts = hit && hit->distance < shotRange;
    projectile->object().lookAt(destination);
    projectile->setDestination(destination, hurts ? &hit->object() : nullptr);
    if (hit && !hurts)
        projectile->cancelParticle();
    return hurts;
}

void railgunWeapon::describe(Type<railgunWeapon>& type)
{
    type.field("beams", &railgunWeapon::beams)
        .field("pivots", &railgunWeapon::pivots)
        .field("shootSound", &railgunWeapon::shootSound)
        .field("impactParticle", &railgunWeapon::impactParticle);
}

void railgunWeapon::activateBeam(std::size_t num, Ray aim, float damage)
{
    SceneObject& pivot = *pivots.at(num);
    const auto hit = Physics::raycast(aim);
    pivot.lookAt(hit ? hit->point : pivot.position() + aim.direction);
    // Started before the check for a hit, so that a miss shows its beam too.
    start(resetBeam(num));
    get<AudioSource>()->playOneShot(shootSound);
    if (!hit)
        return;
    instantiate(*impactParticle, hit->point);
    hit->object().send("gotHit", damage);
}

Routine railgunWeapon::resetBeam(std::size_t num)
{
    const Ref<SceneObject> beam = beams.at(num);
    beam->setActive(true);
    for (float t = beamTime; t > 0; t -= Time::delta()) {
        // The width shrinks from 0.2 to nothing in a tenth of a second, while z keeps the beam's
        // length.
        beam->setLocalScale({2 * t, 2 * t, beam->localScale().z});
        co_await nextFrame();
    }
    beam->setActive(false);
}

void railgunWeapon::onDisable()
{
    for (const Ref<SceneObject>& beam : beams)
        if (beam)
            beam->setActive(false);
}
