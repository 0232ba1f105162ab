/*
 * Spins the hit volume about its own forward axis and sorts what it touches. Enemies and crates go
 * through doHit, which pushes, damages and alerts them and blames the player, while anything else
 * gets only a "beamHit" broadcast.
 */
#include "player/projectiles/chargeBeam.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "player/projectiles/hitReactions.h"
#include "world/loot/lootCrate.h"

namespace {

const Registered<chargeBeam> registered;

constexpr float degreesPerSecond = 360;

} // namespace

void chargeBeam::describe(Type<chargeBeam>& type)
{
    type.field("enemyParticle", &chargeBeam::enemyParticle);
}

void chargeBeam::update()
{
    angle += degreesPerSecond * Time::delta();
    object().setLocalRotation(Quat::angleAxis(angle, Vec3::forward));
}

void chargeBeam::onTriggerEnter(Collider& other)
{
    SceneObject& touched = other.object();
    if (touched.hasTag("Enemy") || touched.get<lootCrate>())
        doHit(touched);
    else
        touched.broadcast("beamHit");
}

void chargeBeam::doHit(SceneObject& targetHit)
{
    hitReactions::pushBack(targetHit, object().forward());
    if (targetHit.hasTag("Enemy") && enemyParticle)
        instantiate(*enemyParticle, targetHit.position(), object().rotation());
    // The damage grows with a saved number: a "chargeDamage" of 3 gives 2 + 0.6 * 3 = 3.8.
    targetHit.send("gotHit", 2 + 0.6f * static_cast<float>(saveManager::GetInt("chargeDamage")));
    targetHit.send("alerted");
    hitReactions::blamePlayer(targetHit);
}
