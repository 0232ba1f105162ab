/*
 * The components here switch objects on or off in answer to one event: a message, a volume being
 * crossed, or their own enabling or disabling. All of them go through the two helpers below, which
 * pass over empty references, so a list with gaps still works. Nothing is remembered or undone:
 * what entering a volume has switched stays so when the collider leaves.
 */
#include "world/behaviours/activators.h"

#include "engine/physics/Collider.h"

namespace {

const Registered<activateObjectScript, activateOnTrigger, activateTrigger, deactivateOnEnable, deactivateOnDisable>
    registered;

void setActive(Ref<SceneObject> target, bool active)
{
    if (target)
        target->setActive(active);
}

void setAllActive(const std::vector<Ref<SceneObject>>& targets, bool active)
{
    for (const Ref<SceneObject>& target : targets)
        setActive(target, active);
}

} // namespace

void activateObjectScript::describe(Type<activateObjectScript>& type)
{
    type.field("sceneObjectToSet", &activateObjectScript::sceneObjectToSet)
        .field("activeStateToSet", &activateObjectScript::activeStateToSet)
        .message("ActivateSceneObject", &activateObjectScript::ActivateSceneObject);
}

void activateObjectScript::ActivateSceneObject()
{
    setActive(sceneObjectToSet, activeStateToSet);
}

void activateOnTrigger::describe(Type<activateOnTrigger>& type)
{
    type.field("triggerType", &activateOnTrigger::triggerType)
        .field("triggerTag", &activateOnTrigger::triggerTag)
        .field("activateWhenTriggered", &activateOnTrigger::activateWhenTriggered)
        .field("deactivateWhenTriggered", &activateOnTrigger::deactivateWhenTriggered);
}

void activateOnTrigger::onTriggerEnter(Collider& other)
{
    crossed(tt::onEnter, other);
}

void activateOnTrigger::onTriggerExit(Collider& other)
{
    crossed(tt::onExit, other);
}

void activateOnTrigger::crossed(tt direction, const Collider& other)
{
    // With `triggerType` at `onEnter`, a tagged collider that leaves passes the tag test but is
    // stopped by the direction. The tag is read from the collider's own object, not from that of
    // its body.
    if (direction != triggerType || !other.object().hasTag(triggerTag))
        return;
    // The order matters for an object in both lists: swapping these two calls would leave it
    // active.
    setAllActive(activateWhenTriggered, true);
    setAllActive(deactivateWhenTriggered, false);
}

void activateTrigger::describe(Type<activateTrigger>& type)
{
    type.field("activationType", &activateTrigger::activationType)
        .field("triggerType", &activateTrigger::triggerType)
        .field("targets", &activateTrigger::targets);
}

void activateTrigger::onEnable()
{
    // `triggerType` picks the moment and `activationType` the new state, so the two combine
    // freely: `onEnable` with `deactivate` hides the targets when this component is enabled.
    if (triggerType == tType::onEnable)
        setAllActive(targets, activationType == aType::activate);
}

void activateTrigger::onDisable()
{
    if (triggerType == tType::onDisable)
        setAllActive(targets, activationType == aType::activate);
}

void deactivateOnEnable::describe(Type<deactivateOnEnable>& type)
{
    type.field("target", &deactivateOnEnable::target);
}

void deactivateOnEnable::onEnable()
{
    setActive(target, false);
}

void deactivateOnDisable::describe(Type<deactivateOnDisable>& type)
{
    type.field("target", &deactivateOnDisable::target);
}

void deactivateOnDisable::onDisable()
{
    setActive(target, false);
}
