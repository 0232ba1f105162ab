/*
 * Shows activations to the player: one component swaps the lines of a 3D text, the other sets
 * bools on an animator once its delay has passed. Both react to the message callEvent. The text
 * can also be set back with setState(false).
 */
#include "world/activation/activationDisplays.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"

namespace {

const Registered<changeTextMesh, puzzleTriggerAnimate> registered;

} // namespace

void changeTextMesh::describe(Type<changeTextMesh>& type)
{
    type.field("lockedText", &changeTextMesh::lockedText)
        .field("unlockedText", &changeTextMesh::unlockedText)
        .message("callEvent", &changeTextMesh::callEvent)
        .message("setState", &changeTextMesh::setState);
}

void changeTextMesh::onStart()
{
    setState(false);
}

void changeTextMesh::callEvent()
{
    setState(true);
}

void changeTextMesh::setState(bool state)
{
    const auto mesh = get<TextMesh>();
    if (!mesh)
        return;
    std::string text;
    for (const std::string& line : state ? unlockedText : lockedText)
        text += line + '\n';
    // Cuts the newline after the last line, so the lines A and B give A, a newline and B. Without
    // lines, size() - 1 wraps to the largest value and substr still returns an empty text.
    mesh->text = text.substr(0, text.size() - 1);
}

void puzzleTriggerAnimate::describe(Type<puzzleTriggerAnimate>& type)
{
    type.field("targetAnimator", &puzzleTriggerAnimate::targetAnimator)
        .field("trueParameters", &puzzleTriggerAnimate::trueParameters)
        .field("falseParameters", &puzzleTriggerAnimate::falseParameters)
        .field("delay", &puzzleTriggerAnimate::delay)
        .message("callEvent", &puzzleTriggerAnimate::callEvent);
}

void puzzleTriggerAnimate::callEvent()
{
    start(doDelay());
}

Routine puzzleTriggerAnimate::doDelay()
{
    co_await seconds(delay);
    if (!targetAnimator)
        co_return;
    for (const std::string& parameter : trueParameters)
        targetAnimator->setBool(parameter, true);
    // Runs second, so a name in both lists ends up false.
    for (const std::string& parameter : falseParameters)
        targetAnimator->setBool(parameter, false);
}
