/*
 * Moves objects by blending from a start position to an end over a set time, in local or world
 * space. A single move runs as a routine that ends with its event, while named poses are blended
 * in update from values that setState stores. The trigger turns an activation into a setState
 * call.
 */
#include "world/activation/moveObject.h"

namespace {

const Registered<moveObject, objectPositionState, positionStateTrigger> registered;

Vec3 positionOf(const SceneObject& object, bool local)
{
    return local ? object.localPosition() : object.position();
}

void place(SceneObject& object, Vec3 position, bool local)
{
    if (local)
        object.setLocalPosition(position);
    else
        object.setPosition(position);
}

// This frame's share of a move of that length.
float progressOver(float duration)
{
    // With 0.5 seconds since the last frame and a duration of 2 this is 0.25. A duration of zero
    // or less gives 1, which finishes the move in one step and avoids dividing by zero.
    return duration > 0 ? Time::delta() / duration : 1;
}

} // namespace

void moveObject::describe(Type<moveObject>& type)
{
    type.field("delay", &moveObject::delay)
        .field("transitionTime", &moveObject::transitionTime)
        .field("endPosition", &moveObject::endPosition)
        .field("useLocalPosition", &moveObject::useLocalPosition)
        .field("requiresActivation", &moveObject::requiresActivation)
        .field("target", &moveObject::target)
        .field("finishedMoveEvent", &moveObject::finishedMoveEvent)
        .message("callEvent", &moveObject::callEvent);
}

void moveObject::onStart()
{
    if (!requiresActivation)
        callEvent();
}

void moveObject::callEvent()
{
    // A second call does nothing, even while the first still waits out its delay.
    if (!std::exchange(used, true))
        start(doMoveObject());
}

Routine moveObject::doMoveObject()
{
    co_await seconds(delay);
    const Ref<SceneObject> moved = target ? target : object();
    // Read after the delay, so the move starts from wherever the object is by then.
    const Vec3 origPos = positionOf(*moved, useLocalPosition);
    for (float goTime = 0; goTime < 1;) {
        goTime += progressOver(transitionTime);
        place(*moved, lerp(origPos, endPosition, goTime), useLocalPosition);
        co_await endOfFrame();
    }
    finishedMoveEvent();
}

void objectPositionState::describe(Type<objectPositionState>& type)
{
    type.field("states", &objectPositionState::states)
        .field("startingState", &objectPositionState::startingState)
        .field("speed", &objectPositionState::speed)
        .field("useLocalPosition", &objectPositionState::useLocalPosition)
        .message("setState", &objectPositionState::setState);
}

void objectPositionState::onStart()
{
    // With both ends at the current position, update keeps the object in place if startingState
    // names no state.
    oldPos = targetPos = positionOf(object(), useLocalPosition);
    setState(startingState);
}

void objectPositionState::setState(const std::string& name)
{
    // No match leaves a running move as it is; of several states with the same name, the last
    // wins.
    for (const posState& state : states) {
        if (state.stateName != name)
            continue;
        goTime = 0;
        // Starts from the present pose, so a change in mid-move does not jump, though it takes the
        // full time again.
        oldPos = positionOf(object(), useLocalPosition);
        targetPos = state.statePosition;
        canRot = state.useRotation;
        oldRot = useLocalPosition ? object().localRotation() : object().rotation();
        targetRot = Quat::euler(state.stateRotation);
    }
}

void objectPositionState::update()
{
    goTime += progressOver(speed);
    // Written every frame, so a position that other code sets on this object does not last.
    place(object(), lerp(oldPos, targetPos, goTime), useLocalPosition);
    if (canRot && useLocalPosition)
        object().setLocalRotation(lerp(oldRot, targetRot, goTime));
    else if (canRot)
        object().setRotation(lerp(oldRot, targetRot, goTime));
}

void positionStateTrigger::describe(Type<positionStateTrigger>& type)
{
    type.field("setToState", &positionStateTrigger::setToState)
        .field("targetState", &positionStateTrigger::targetState)
        .message("callEvent", &positionStateTrigger::callEvent);
}

void positionStateTrigger::callEvent()
{
    if (const auto poses = targetState ? targetState : get<objectPositionState>())
        poses->setState(setToState);
    else
        Log::error("No objectPositionState found to use for positionStateTrigger! [{}]", object().path());
}
