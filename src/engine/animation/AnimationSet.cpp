/*
 * Builds a state machine from a recipe and turns every name in it into an index. Parameters are
 * read first, then states, then the start state and the transitions, because each step looks up
 * what the earlier ones have added. A state must exist before it is named, whereas a parameter is
 * created the first time it is mentioned. Entries are only ever appended, so an index once handed
 * out stays valid.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/content/Content.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

const RegisteredAsset<AnimationSet> registered;

constexpr float defaultFade = 0.15f;

// Gives the first match if a name occurs twice.
template <class Item>
std::optional<std::size_t> indexByName(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

// A state is written in place, or names a clip of the folder, or starts from one with `use:`.
Node expandState(const Node& state)
{
    const std::string_view folder = AnimationSet::folder;
    // Plain text is the name of an item in the folder; anything else is the recipe itself. Both
    // are expanded in the same way.
    return expandRecipe(folder,
                        state.isScalar() ? bindParameters(Content::item(folder, state.text(), state), {}) : state);
}

} // namespace

Asset<AnimationSet> AnimationSet::fromContent(const Node& recipe)
{
    const auto set = Asset<AnimationSet>::make();
    // A recipe without states is itself a single clip. It becomes the only state, so index 0 is
    // also the right start state.
    if (!recipe.has("states")) {
        set->addState("default", recipe);
        return set;
    }

    recipe.allowKeys(
        {"states", "moreStates", "transitions", "moreTransitions", "parameters", "start", "fade", "optional"});
    for (const Node& pattern : recipe["optional"].items())
        set->optionalParts.push_back(pattern.text());
    for (const auto& [key, initial] : recipe["parameters"].entries())
        set->addParameter(key, initial);

    const Node states = recipe["moreStates"] ? recipe["states"].merged(recipe["moreStates"]) : recipe["states"];
    for (const auto& [key, state] : states.entries())
        set->addState(key.text(), expandState(state));
    if (set->states.empty())
        recipe.fail("there are no states");
    if (recipe["start"])
        set->startState = set->stateNamed(recipe["start"]);

    // The extra transitions go in first. As the first that applies wins, they can overrule those
    // in `transitions`.
    for (const std::string_view list : {"moreTransitions", "transitions"})
        for (const Node& transition : recipe[list].items())
            set->addTransition(transition, recipe.get("fade", defaultFade));
    return set;
}

std::optional<std::size_t> AnimationSet::findState(std::string_view stateName) const
{
    return indexByName(states, stateName);
}

std::optional<std::size_t> AnimationSet::findParameter(std::string_view parameterName) const
{
    return indexByName(parameters, parameterName);
}

// A parameter is declared as `pulse`, a number or a bool, tried in that order. A pulse keeps the
// initial value 0.
void AnimationSet::addParameter(const Node& key, const Node& initial)
{
    Parameter& parameter = parameters[parameterNamed(key.text())];
    if (initial.text() == "pulse")
        parameter.pulse = true;
    else if (!parseNumber(initial.text(), parameter.initial))
        parameter.initial = initial.as<bool>() ? 1 : 0;
}

void AnimationSet::addState(const std::string& stateName, const Node& recipe)
{
    recipe.allowKeys(
        {"length", "loop", "reverse", "ease", "keys", "waves", "speed", "speedBy", "randomStart", "optional"});
    State& state = states.emplace_back(State{stateName, AnimationClip::read(recipe)});
    state.speed = recipe.get("speed", state.speed);
    state.randomStart = recipe.get("randomStart", state.randomStart);
    if (recipe["speedBy"])
        state.speedBy = parameterNamed(recipe["speedBy"].text());
    // The patterns join one list for the whole set, so a part that one state calls optional is
    // optional for the others too.
    for (const Node& pattern : recipe["optional"].items())
        optionalParts.push_back(pattern.text());
}

void AnimationSet::addTransition(const Node& recipe, float usualFade)
{
    recipe.allowKeys({"from", "to", "when", "after", "fade"});
    Transition transition{.to = stateNamed(recipe.require("to")), .fade = recipe.get("fade", usualFade)};
    for (const Node& from : recipe["from"].items())
        transition.from.push_back(stateNamed(from));
    for (const Node& text : recipe["when"].items()) {
        const Condition& condition = transition.conditions.emplace_back(readCondition(text));
        // A pulse that must be true may start the current state over, such as a second hit during
        // the hit clip. `not hit` does not count, since it would hold frame after frame. The
        // parameter's pulse flag has to be known by now, which is why parameters are read before
        // transitions.
        transition.restarts |= condition.above && parameters[condition.parameter].pulse;
    }
    // With no condition the transition waits for progress 1, when the clip has played through
    // once. With conditions it may happen at any progress unless `after` is given.
    transition.after = recipe.get("after", transition.conditions.empty() ? 1 : transition.after);
    transitions.push_back(std::move(transition));
}

// `open` means above 0.5 and `not open` below 0.5, which suits bools held as 0 or 1. `speed > 1`
// sets its own threshold. Both comparisons are strict, so a value equal to the threshold meets
// neither.
AnimationSet::Condition AnimationSet::readCondition(const Node& text)
{
    const std::vector<std::string_view> words = split(text.text(), ' ');
    // Without the check for signs, `speed>1` written without spaces would quietly create a
    // parameter of that name.
    if (words.size() == 1 && words[0].find_first_of("<>!=") == std::string_view::npos)
        return {parameterNamed(words[0])};
    if (words.size() == 2 && words[0] == "not")
        return {parameterNamed(words[1]), false};
    if (float threshold = 0;
        words.size() == 3 && (words[1] == ">" || words[1] == "<") && parseNumber(words[2], threshold))
        return {parameterNamed(words[0]), words[1] == ">", threshold};
    text.fail("expected a condition such as 'open', 'not open', 'speed > 1' or 'speed < 1'");
}

std::size_t AnimationSet::stateNamed(const Node& stateName) const
{
    if (const auto index = findState(stateName.text()))
        return *index;
    std::vector<std::string_view> known;
    for (const State& state : states)
        known.push_back(state.name);
    stateName.fail(unknownName("state", stateName.text(), known));
}

// A new parameter starts at 0 and is no pulse. A misspelt name therefore gives no error but a
// second parameter.
std::size_t AnimationSet::parameterNamed(std::string_view parameterName)
{
    if (const auto index = findParameter(parameterName))
        return *index;
    parameters.push_back({std::string(parameterName)});
    return parameters.size() - 1;
}

} // namespace engine
