/*
 * Takes a node from a call to its event: callEvent stops if the node is used up, polls the
 * prerequisites if there are some, waits in doDelay and runs the kind's doEvent. The flag
 * alreadyUsed ties these steps together, and spent carries along whether this very call set it.
 * Switches add a state to answer with and targets to call.
 */
#include "world/activation/puzzleNode.h"

#include "engine/audio/AudioSource.h"

void puzzleNode::describe(Type<puzzleNode>& type)
{
    type.base<puzzleAsker>()
        .field("oneTimeUse", &puzzleNode::oneTimeUse)
        .state("alreadyUsed", &puzzleNode::alreadyUsed)
        .message("callEvent", &puzzleNode::callEvent)
        .message("gotHit", &puzzleNode::gotHit);
}

void puzzleNode::callEvent()
{
    if (alreadyUsed)
        return;
    // The order matters: spendOnCall may have side effects, so it runs just for one-time nodes.
    const bool spent = oneTimeUse && spendOnCall();
    alreadyUsed = spent;
    if (requiredActivations.empty())
        start(doDelay(spent));
    else
        start(setupActivations([this, spent] { start(doDelay(spent)); }));
}

void puzzleNode::gotHit(float)
{
    if (activateWithBullet)
        callEvent();
}

Routine puzzleNode::doDelay(bool spent)
{
    co_await seconds(activationDelay);
    // Another call may have used the node up meanwhile.
    if (alreadyUsed && !spent)
        co_return;
    // Set before the event, so a one-time chain that leads back here stops at callEvent. With a
    // delay of 1 and calls at 0 and 0.5 seconds, the first sets this at 1, and the second wakes at
    // 1.5 and ends.
    alreadyUsed = oneTimeUse;
    doEvent();
}

void puzzleNode::playActivationSound() const
{
    if (const auto source = get<AudioSource>())
        source->playOneShot(activationSound);
}

void puzzleSwitch::describe(Type<puzzleSwitch>& type)
{
    type.base<puzzleNode>()
        .field("isActive", &puzzleSwitch::isActive)
        .field("targetActivate", &puzzleSwitch::targetActivate)
        .message("checkActivation", &puzzleSwitch::checkActivation);
}

// Only a node that is polling asks, so an answer that nothing hears is a wiring fault.
void puzzleSwitch::checkActivation(Ref<SceneObject> other)
{
    // Answers inside the asker's send, because the poll reads its tally as soon as that send
    // returns.
    if (!other || !tell(*other, "receiveActivations", isActive))
        Log::error("Nothing on [{}] hears the answer of [{}]", other ? other->path() : "", object().path());
}

void puzzleSwitch::activateTargets() const
{
    for (const Ref<SceneObject>& target : targetActivate)
        if (target)
            tell(*target, "callEvent");
}
