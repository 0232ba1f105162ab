#include "world/activation/puzzleAsker.h"

namespace {

// Seconds between the last answer and the decision.
constexpr float answerWindow = 0.1f;

} // namespace

void puzzleAsker::describe(Type<puzzleAsker>& type)
{
    type.field("requiredActivations", &puzzleAsker::requiredActivations)
        .message("receiveActivations", &puzzleAsker::receiveActivations);
}

void puzzleAsker::receiveActivations(bool active)
{
    allActive = allActive && active;
}

// Answers arrive inside the send, so each poll keeps its own tally and polls may overlap.
Routine puzzleAsker::setupActivations(std::function<void()> whenMet)
{
    bool met = true;
    for (const Ref<SceneObject>& prerequisite : requiredActivations) {
        if (!prerequisite) {
            Log::error("A prerequisite of [{}] is missing", object().path());
            co_return;
        }
        allActive = true;
        tell(*prerequisite, "checkActivation", object());
        met = met && allActive;
        co_await endOfFrame();
    }
    co_await seconds(answerWindow);
    if (met)
        whenMet();
}

bool puzzleAsker::tell(SceneObject& target, std::string_view message, const Argument& argument) const
{
    return broadcasts ? target.broadcast(message, argument) : target.send(message, argument);
}
