/*
 * Turns a hit direction into a fading push, which update hands to the basicGroundEnemy each frame;
 * that component does the moving.
 */
#include "creatures/health/enemyKickback.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "engine/physics/CharacterController.h"

namespace {

const Registered<enemyKickback> registered;

constexpr float pushPerStrength = 2;
constexpr float weakestPush = 0.5f;
constexpr float decayRate = 3;

} // namespace

void enemyKickback::describe(Type<enemyKickback>& type)
{
    type.field("strength", &enemyKickback::strength);
}

void enemyKickback::onStart()
{
    groundEnemy = get<basicGroundEnemy>();
    if (!get<CharacterController>())
        destroyComponent();
}

void enemyKickback::addKickback(Vec3 direction)
{
    vel = direction * strength * pushPerStrength;
}

void enemyKickback::update()
{
    if (!groundEnemy)
        return;
    const bool pushing = vel.length() > weakestPush;
    // At strength 1 a unit direction starts at 2; a frame of 0.02 s takes off 6 percent, leaving
    // 1.88. At 0.5 or less the push ends.
    if (pushing)
        vel = lerp(vel, Vec3::zero, Time::delta() * decayRate).flat();
    groundEnemy->setKickbackVelocity(pushing ? vel : Vec3::zero);
}
