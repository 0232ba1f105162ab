/*
 * Runs one object's state machine and hands the resulting pose to its rig. Each frame `advance`
 * takes up a changed set, follows at most one transition, moves the progress and the fade on, and
 * writes the pose if it can have changed. Calls from outside only set parameters or enter a state;
 * the pose follows at the next advance. `current`, `parameters` and the rig's binding belong to
 * `playing`, so whatever uses them first makes sure that it matches `animations`.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PartSearch.h"
#include "engine/core/Time.h"

namespace engine {

static const Registered<Animator> registered;

void Codec<Asset<AnimationSet>>::read(Asset<AnimationSet>& set, const Node& node, Reader& reader)
{
    static const Node ownObject = Node::parse(".", "");
    set = Asset<AnimationSet>::from(node);
    // The parts are checked as soon as the set is read, so a missing one is reported on loading
    // and not during play.
    if (set)
        requireParts(reader.object(ownObject), *set);
}

std::string Codec<Asset<AnimationSet>>::print(const Asset<AnimationSet>& set)
{
    return set ? set->name : "none";
}

void Animator::describe(Type<Animator>& type)
{
    type.field("animations", &Animator::animations)
        .field("speed", &Animator::speed)
        .field("realTime", &Animator::realTime)
        .state("rig", &Animator::rig)
        .message("play", &Animator::playMessage)
        .message("setTrue", &Animator::setTrue)
        .message("setFalse", &Animator::setFalse)
        .message("setSpeed", &Animator::setSpeed);
}

void Animator::setBool(std::string_view parameter, bool value)
{
    if (const auto index = prepare() ? playing->findParameter(parameter) : std::nullopt) {
        parameters[*index].value = value ? 1 : 0;
        // Remembers a true that is set back before the next frame. An inactive animator does not
        // advance and so would not clear the mark; it would act on it long afterwards.
        parameters[*index].raised |= value && isActiveAndEnabled();
    }
}

void Animator::setFloat(std::string_view parameter, float value)
{
    // An infinite or NaN value could reach the progress through `speedBy` and stay there.
    if (const auto index = prepare() ? playing->findParameter(parameter) : std::nullopt)
        parameters[*index].value = std::isfinite(value) ? value : 0;
}

float Animator::getFloat(std::string_view parameter) const
{
    const auto index = animations ? animations->findParameter(parameter) : std::nullopt;
    if (!index)
        return 0;
    // Being const, this cannot take up a new set. Until that happens it answers with the value the
    // parameter will start with.
    return playing == animations ? parameters[*index].value : animations->parameters[*index].initial;
}

void Animator::play(std::string_view state, float progress)
{
    // Preparing comes first; otherwise the next advance would take up the set and enter its start
    // state over this one. The progress is written after `enter`, which sets its own, so it also
    // overrides a random start.
    if (const auto index = prepare() ? playing->findState(state) : std::nullopt) {
        enter(*index, 0);
        played = progress;
        justPlayed = true;
    }
}

std::string_view Animator::currentState() const
{
    return animations ? animations->states[stateIndex()].name : std::string_view{};
}

float Animator::currentProgress() const
{
    return played;
}

float Animator::clipLength(std::string_view state) const
{
    const auto index = animations ? animations->findState(state) : std::nullopt;
    return index ? animations->states[*index].clip.length : 0;
}

void Animator::onEnable()
{
    settled = false;
    AnimationSystem::add(*this);
}

void Animator::onDisable()
{
    // If the component is still enabled, it is the object that was deactivated. Only then does the
    // state start over; ordinary parameters keep their values, while pulses and raised marks are
    // dropped.
    const bool onlySwitchedOff = !isEnabled();
    if (!playing || onlySwitchedOff)
        return;
    enter(playing->startState, 0);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = {playing->parameters[i].pulse ? 0 : parameters[i].value};
}

bool Animator::prepare()
{
    if (playing != animations) {
        playing = animations;
        // The rig is bound at the next advance, not here, because this also runs from setters and
        // `play`.
        bound = false;
        parameters.clear();
        if (playing) {
            for (const AnimationSet::Parameter& parameter : playing->parameters)
                parameters.push_back({parameter.initial});
            enter(playing->startState, 0);
        }
    }
    return bool(playing);
}

void Animator::advance()
{
    if (!prepare())
        return;
    // Activating a part runs game code, which may give this animator another set.
    const Asset<AnimationSet> set = playing;
    // Marked before binding, so that a set taken up during the bind can clear the mark again and
    // be bound in its turn.
    if (!std::exchange(bound, true))
        rig.bind(object(), *set);
    if (playing != set)
        return;
    // When the transition is skipped, raised marks are kept too and count in the next frame.
    if (!std::exchange(justPlayed, false))
        takeTransition();

    const AnimationSet::State& state = set->states[current];
    const float elapsed = speed * (realTime ? Time::realDelta() : Time::delta());
    const float pace = state.speed * (state.speedBy ? parameters[*state.speedBy].value : 1);
    const float before = played;
    // Progress is a fraction of the clip: 0.1 seconds at pace 1 in a clip of 2 seconds adds 0.05.
    played += elapsed * pace / state.clip.length;
    if (!state.clip.loop)
        played = clamp01(played);
    // The fade ignores the state's pace and the sign of the speed, so it also finishes in a state
    // that stands still or runs backwards. `fadeLength` is above 0 whenever `fade` is below 1.
    if (fade < 1)
        fade = clamp01(fade + std::abs(elapsed) / fadeLength);

    // This tests the mark from the frame before, so the fully faded pose is written once before
    // writing stops. Looping clips never settle.
    if (settled && played == before)
        return;
    settled = fade == 1 && !state.clip.loop;
    rig.pose(current, state.clip, played, smoothStep(0, 1, fade));
}

void Animator::takeTransition()
{
    const auto holds = [this](const AnimationSet::Condition& condition) {
        const Parameter& parameter = parameters[condition.parameter];
        const float value = parameter.raised ? 1 : parameter.value;
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    const auto applies = [&](const AnimationSet::Transition& transition) {
        return played >= transition.after &&
               (transition.from.empty() || std::ranges::count(transition.from, current)) &&
               std::ranges::all_of(transition.conditions, holds);
    };

    // The search ends at the first that applies, even if it leads to the current state and does
    // not restart it; later ones are then not tried.
    const auto taken = std::ranges::find_if(playing->transitions, applies);
    if (taken != playing->transitions.end() && (taken->to != current || taken->restarts)) {
        enter(taken->to, taken->fade);
        // A pulse is used up only by a transition that is taken. Until then it stays set and can
        // set one off in a later frame.
        for (const AnimationSet::Condition& condition : taken->conditions)
            if (playing->parameters[condition.parameter].pulse)
                parameters[condition.parameter].value = 0;
    }
    for (Parameter& parameter : parameters)
        parameter.raised = false;
}

void Animator::enter(std::size_t next, float fadeSeconds)
{
    current = next;
    played = playing->states[next].randomStart ? AnimationSystem::randomProgress() : 0;
    fade = fadeSeconds > 0 ? 0 : 1;
    fadeLength = fadeSeconds;
    settled = false;
    rig.startFade();
}

std::size_t Animator::stateIndex() const
{
    // With a new set not yet taken up, `current` would index the wrong states.
    return playing == animations ? current : animations->startState;
}

} // namespace engine
