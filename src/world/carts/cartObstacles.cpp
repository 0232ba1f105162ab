/*
 * Reacts to carts on their way: an obstacle vanishes when one hits it, and a double door opens
 * while one is near. Both look for a tag on whatever touches their trigger, and both can also be
 * worked by message. For the door, contacts only set the open flag; update moves the leaves toward
 * the matching positions each frame.
 */
#include "world/carts/cartObstacles.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

static const Registered<cartBreak, mineCartDoor> registered;

void cartBreak::describe(Type<cartBreak>& type)
{
    type.field("breakParticle", &cartBreak::breakParticle).message("doBreak", &cartBreak::doBreak);
}

void cartBreak::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("mineCart"))
        doBreak();
}

void cartBreak::doBreak()
{
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    // Switched off, not destroyed, so it can be made active again.
    object().setActive(false);
}

void mineCartDoor::describe(Type<mineCartDoor>& type)
{
    type.field("leftDoor", &mineCartDoor::leftDoor)
        .field("rightDoor", &mineCartDoor::rightDoor)
        .field("doorSpeed", &mineCartDoor::doorSpeed)
        .field("doorSound", &mineCartDoor::doorSound)
        .field("leftClosePos", &mineCartDoor::leftClosePos)
        .field("rightClosePos", &mineCartDoor::rightClosePos)
        .field("leftOpenPos", &mineCartDoor::leftOpenPos)
        .field("rightOpenPos", &mineCartDoor::rightOpenPos)
        .state("open", &mineCartDoor::open)
        .message("setOpenState", &mineCartDoor::setOpenState);
}

void mineCartDoor::update()
{
    slide(*leftDoor, open ? leftOpenPos : leftClosePos);
    slide(*rightDoor, open ? rightOpenPos : rightClosePos);
}

void mineCartDoor::slide(SceneObject& leaf, float target) const
{
    // Covers a share of the remaining way each frame: a doorSpeed of 6 at 60 frames a second gives
    // a tenth. x and y are drawn to 0 as well, so the leaves run through their parent's origin.
    leaf.setLocalPosition(lerp(leaf.localPosition(), {0, 0, target}, doorSpeed * Time::delta()));
}

void mineCartDoor::setOpenState(bool state)
{
    // Tested before open changes, so the sound marks only the step from shut to open; a repeated
    // call is silent.
    if (const auto source = get<AudioSource>(); source && state && !open)
        source->playOneShot(doorSound);
    open = state;
}

void mineCartDoor::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("cartDoorTrigger"))
        setOpenState(true);
}

void mineCartDoor::onTriggerExit(Collider& other)
{
    if (other.object().hasTag("cartDoorTrigger"))
        setOpenState(false);
}
