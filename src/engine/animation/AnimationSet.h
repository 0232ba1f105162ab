#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/Asset.h"

namespace engine {

// A state machine of clips, shared by all the animators that play it. States and parameters go by their index.
class AnimationSet : public AssetBase {
public:
    struct Parameter {
        std::string name;
        float initial = 0;
        // A bool that the transition it sets off puts back to false.
        bool pulse = false;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        // A parameter that multiplies the speed.
        std::optional<std::size_t> speedBy;
        // So that a herd does not move in step.
        bool randomStart = false;
    };

    // A bool counts as 0 or 1.
    struct Condition {
        std::size_t parameter = 0;
        bool above = true;
        float threshold = 0.5f;
    };

    struct Transition {
        // None: any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        // The progress that the state must have reached.
        float after = -infinity;
        // In seconds.
        float fade = 0;
        // Whether it starts the state anew when that is already playing.
        bool restarts = false;
    };

    static constexpr std::string_view folder = "animations";
    static Asset<AnimationSet> fromContent(const Node& recipe);

    std::vector<Parameter> parameters;
    // Never empty.
    std::vector<State> states;
    // The first that applies wins.
    std::vector<Transition> transitions;
    std::size_t startState = 0;
    // Patterns for the part names that a model need not have.
    std::vector<std::string> optionalParts;

    std::optional<std::size_t> findState(std::string_view stateName) const;
    std::optional<std::size_t> findParameter(std::string_view parameterName) const;

private:
    void addParameter(const Node& key, const Node& initial);
    void addState(const std::string& stateName, const Node& recipe);
    void addTransition(const Node& recipe, float usualFade);
    Condition readCondition(const Node& text);
    std::size_t stateNamed(const Node& stateName) const;
    // A parameter exists by being used.
    std::size_t parameterNamed(std::string_view parameterName);
};

} // namespace engine
