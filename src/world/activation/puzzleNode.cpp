#include "world/activation/puzzleNode.h"

#include "engine/audio/AudioSource.h"

namespace {

// Seconds between the last answer and the decision.
constexpr float answerWindow = 0.1f;

} // namespace

void puzzleNode::describe(Type<puzzleNode>& type)
{
    type.field("oneTimeUse", &puzzleNode::oneTimeUse)
        .field("activateWithBullet", &puzzleNode::activateWithBullet)
        .field("activationDelay", &puzzleNode::activationDelay)
        .field("activationSound", &puzzleNode::activationSound)
        .field("requiredActivations", &puzzleNode::requiredActivations)
        .state("alreadyUsed", &puzzleNode::alreadyUsed)
        .message("callEvent", &puzzleNode::callEvent)
        .message("gotHit", &puzzleNode::gotHit)
        .message("receiveActivations", &puzzleNode::receiveActivations);
}

void puzzleNode::callEvent()
{
    if (alreadyUsed)
        return;
    const bool spent = oneTimeUse && spendOnCall();
    alreadyUsed = spent;
    start(requiredActivations.empty() ? doDelay(spent) : setupActivations(spent));
}

void puzzleNode::gotHit(float)
{
    if (activateWithBullet)
        callEvent();
}

void puzzleNode::receiveActivations(bool active)
{
    allActive = allActive && active;
}

// Answers arrive inside the send, so each poll keeps its own tally and polls may overlap.
Routine puzzleNode::setupActivations(bool spent)
{
    bool met = true;
    for (const Ref<SceneObject>& prerequisite : requiredActivations) {
        allActive = true;
        tell(*prerequisite, "checkActivation", object());
        met = met && allActive;
        co_await endOfFrame();
    }
    co_await seconds(answerWindow);
    if (met)
        co_await doDelay(spent);
}

Routine puzzleNode::doDelay(bool spent)
{
    co_await seconds(activationDelay);
    // Another call may have used the node up meanwhile.
    if (alreadyUsed && !spent)
        co_return;
    alreadyUsed = oneTimeUse;
    doEvent();
}

void puzzleNode::tell(SceneObject& target, std::string_view message, const Argument& argument) const
{
    if (broadcasts)
        target.broadcast(message, argument);
    else
        target.send(message, argument);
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

void puzzleSwitch::checkActivation(Ref<SceneObject> other)
{
    tell(*other, "receiveActivations", isActive);
}

void puzzleSwitch::activateTargets() const
{
    for (const Ref<SceneObject>& target : targetActivate)
        if (target)
            tell(*target, "callEvent");
}
