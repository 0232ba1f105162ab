/*
 * Waits for one chosen object to enter its trigger, then sends it to its final pose and announces
 * it. onTriggerEnter filters the entry and plays the sound, takeObject hands the pose to the
 * carryObject, and the events come last, so their listeners run after the object has been given
 * its place.
 */
#include "player/carrying/pickupEndPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "player/carrying/carryObject.h"

static const Registered<pickupEndPoint> registered;

void pickupEndPoint::describe(Type<pickupEndPoint>& type)
{
    type.field("targetObject", &pickupEndPoint::targetObject)
        .field("endPositionObject", &pickupEndPoint::endPositionObject)
        .field("endPosition", &pickupEndPoint::endPosition)
        .field("endRotation", &pickupEndPoint::endRotation)
        .field("endParent", &pickupEndPoint::endParent)
        .field("endLerpSpeed", &pickupEndPoint::endLerpSpeed)
        .field("endSound", &pickupEndPoint::endSound)
        .field("targetObjectEvent", &pickupEndPoint::targetObjectEvent)
        .field("endPickupUseEvent", &pickupEndPoint::endPickupUseEvent)
        .field("puzzleEvent", &pickupEndPoint::puzzleEvent)
        .state("used", &pickupEndPoint::used);
}

void pickupEndPoint::onTriggerEnter(Collider& other)
{
    // The exchange runs only for the right object, so another collider does not use the trigger
    // up, while a second entry of the right one stops here.
    if (&other.object() != targetObject.get() || std::exchange(used, true))
        return;
    if (const auto source = get<AudioSource>())
        source->playOneShot(endSound);
    takeObject();
    if (targetObjectEvent)
        targetObject->broadcast("callEvent");
    endPickupUseEvent();
    if (puzzleEvent)
        puzzleEvent->broadcast("callEvent");
}

void pickupEndPoint::takeObject()
{
    // The target needs a carryObject component.
    carryObject& carried = *targetObject->get<carryObject>();
    carried.changeLerpSpeed(endLerpSpeed);
    if (endPositionObject)
        carried.endPickupUse(endPositionObject->position(), endPositionObject->rotation());
    else
        carried.endPickupUse(endPosition, Quat::euler(endRotation));
    if (endParent) {
        targetObject->setParent(endParent);
        Log::info("SHOULD HAVE PARENTED");
    }
}
