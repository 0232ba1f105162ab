/*
 * Moves pickups in two independent ways. magneticPickup eases its object's position straight
 * toward the player, without any collision, while pickupVelocity draws a random first speed when
 * enabled and then moves through the CharacterController under drag and gravity.
 */
#include "player/pickups/pickupMotion.h"

#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<magneticPickup, pickupVelocity> registered;

constexpr float magnetEase = 4;
constexpr float airDrag = 3;
constexpr float fallAcceleration = 30;

} // namespace

void magneticPickup::describe(Type<magneticPickup>& type)
{
    type.field("requiredDistance", &magneticPickup::requiredDistance);
}

void magneticPickup::update()
{
    if (!playerControls::player || !playerControls::controller->isEnabled())
        return;
    const Vec3 goal = playerControls::player->position();
    // Each frame covers a share of the distance left, so the pull is strong far off and gentle
    // close by. At 0.02 s a frame the share is 0.08: 0.8 units from 10 away, 0.16 from 2.
    if (distance(object().position(), goal) < requiredDistance)
        object().setPosition(lerp(object().position(), goal, Time::delta() * magnetEase));
}

void pickupVelocity::describe(Type<pickupVelocity>& type)
{
    type.field("gravityRange", &pickupVelocity::gravityRange)
        .field("xRange", &pickupVelocity::xRange)
        .field("zRange", &pickupVelocity::zRange);
}

void pickupVelocity::onEnable()
{
    controller = get<CharacterController>();
    // Turning itself off here is what lets update use the controller without a check. Each
    // enabling draws a new throw.
    if (!controller) {
        setEnabled(false);
        return;
    }
    velocity.y = Random::range(gravityRange.x, gravityRange.y);
    velocity.x = Random::range(xRange.x, xRange.y);
    velocity.z = Random::range(zRange.x, zRange.y);
}

void pickupVelocity::update()
{
    // The vertical speed is worked out first and put back after the lerp, so that drag slows only
    // x and z. In a frame of 0.02 s, a speed of 4 sideways drops to 3.76 and 10 upward to 9.4.
    const float rise = velocity.y - fallAcceleration * Time::delta();
    velocity = lerp(velocity, Vec3::zero, Time::delta() * airDrag).withY(rise);
    controller->move(velocity * Time::delta());
    // Otherwise a resting pickup would gather speed for ever.
    if (controller->isGrounded() && velocity.y < 0)
        velocity.y = 0;
}
