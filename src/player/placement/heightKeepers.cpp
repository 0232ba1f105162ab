/*
 * Registers two height components: one resets its object's y each frame, the other builds up a
 * falling speed and moves the CharacterController by it until it is grounded.
 */
#include "player/placement/heightKeepers.h"

#include "engine/physics/CharacterController.h"

static const Registered<staticYPosition, controllerGravity> registered;

void staticYPosition::describe(Type<staticYPosition>& type)
{
    type.field("yPos", &staticYPosition::yPos);
}

void controllerGravity::describe(Type<controllerGravity>& type)
{
    type.field("multiplier", &controllerGravity::multiplier);
}

void controllerGravity::onStart()
{
    controller = get<CharacterController>();
    if (!controller)
        setEnabled(false);
}

void controllerGravity::update()
{
    if (controller->isGrounded()) {
        gravity = 0;
        return;
    }
    // This is a speed, negative when falling. With a multiplier of 3 it reaches -3 units a second
    // after one second in the air, and landing resets it.
    gravity -= multiplier * Time::delta();
    controller->move(Vec3::up * (gravity * Time::delta()));
}
