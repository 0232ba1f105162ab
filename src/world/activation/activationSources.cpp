/*
 * Starts activation chains by timer, by the player's action or by the loss of watched objects.
 * Each component ends in a message to a target, which is checked for null just before the send.
 * The watcher polls on physics steps until no live reference is left, then fires and disables
 * itself.
 */
#include "world/activation/activationSources.h"

namespace {

const Registered<automaticPuzzle, controllerAction, nullTrigger> registered;

} // namespace

void automaticPuzzle::describe(Type<automaticPuzzle>& type)
{
    type.field("activate", &automaticPuzzle::activate);
}

void automaticPuzzle::onStart()
{
    // The routines run side by side, so delays count from the same start: 1 and 3 fire after one
    // and three seconds, not one and four.
    for (const autoActive& entry : activate)
        start(doDelay(entry.delay, entry.target));
}

Routine automaticPuzzle::doDelay(float delay, Ref<SceneObject> target)
{
    co_await seconds(delay);
    if (target)
        target->send("callEvent");
}

void controllerAction::describe(Type<controllerAction>& type)
{
    type.field("distance", &controllerAction::distance)
        .field("message", &controllerAction::message)
        .field("target", &controllerAction::target)
        .field("oneTimeUse", &controllerAction::oneTimeUse)
        .message("doRaycastEvent", &controllerAction::doRaycastEvent);
}

void controllerAction::doRaycastEvent(float dist)
{
    if (dist < distance)
        doActivation();
}

void controllerAction::doActivation()
{
    // Without oneTimeUse this stores false again and lets each call through. With it, the first
    // call reads false and stores true, and later ones stop here.
    if (std::exchange(used, oneTimeUse || used))
        return;
    if (target)
        target->send(message);
}

void nullTrigger::describe(Type<nullTrigger>& type)
{
    type.field("allObjects", &nullTrigger::allObjects)
        .field("targetActivate", &nullTrigger::targetActivate)
        .field("setActive", &nullTrigger::setActive)
        .field("countHidden", &nullTrigger::countHidden);
}

void nullTrigger::forgetHidden()
{
    for (Ref<SceneObject>& watched : allObjects) {
        if (!watched)
            continue;
        // An object that starts switched off is not counted as gone until it has been active once.
        // After that its own switch decides, so hiding a parent does not count.
        const bool seen = std::ranges::find(seenActive, watched) != seenActive.end();
        if (!seen && watched->isActive())
            seenActive.push_back(watched);
        else if (seen && !watched->isActiveSelf())
            watched = nullptr;
    }
}

void nullTrigger::checkNulls()
{
    if (countHidden)
        forgetHidden();
    // An empty list gets past this too, and fires on the first step.
    if (std::ranges::any_of(allObjects, [](const Ref<SceneObject>& watched) { return static_cast<bool>(watched); }))
        return;
    if (targetActivate)
        targetActivate->send("callEvent");
    for (const Ref<SceneObject>& shown : setActive)
        if (shown)
            shown->setActive(true);
    setEnabled(false);
}
