#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Type.h"

namespace engine {

// Plays a state machine of clips on the objects below it. Unknown parameters and states are ignored.
// Switching it off holds the pose and the state; deactivating its object makes it begin again in the start state.
class Animator : public Component {
public:
    Asset<AnimationSet> animations;
    float speed = 1;
    // Plays on while the game is paused.
    bool realTime = false;

    // A bool that is set for less than a frame is still seen once.
    void setBool(std::string_view parameter, bool value);
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;

    // `progress` is the fraction of the clip to start at. The state shows for a frame before any transition leaves it.
    void play(std::string_view state, float progress = 0);

    std::string_view currentState() const;
    // Counts on past 1 in a loop.
    float currentProgress() const;
    // In seconds at speed 1.
    float clipLength(std::string_view state) const;

    static void describe(Type<Animator>& type);

private:
    friend class AnimationSystem;

    struct Parameter {
        float value = 0;
        // Set to true since the last frame, whatever it is now.
        bool raised = false;
    };

    void onEnable() override;
    void onDisable() override;

    void playMessage(const std::string& name) { play(name); }
    void setTrue(const std::string& parameter) { setBool(parameter, true); }
    void setFalse(const std::string& parameter) { setBool(parameter, false); }
    void setSpeed(float value) { speed = value; }

    // Takes up `animations` if that has changed. False when there are none.
    bool prepare();
    void advance();
    void takeTransition();
    void enter(std::size_t next, float fadeSeconds);
    std::size_t stateIndex() const;

    // The set that the members below belong to.
    Asset<AnimationSet> playing;
    std::vector<Parameter> parameters;
    Rig rig;
    std::size_t current = 0;
    float played = 0;
    // How far the cross-fade has come, 0..1, and its length in seconds.
    float fade = 1;
    float fadeLength = 0;
    bool justPlayed = false;
    bool bound = false;
    bool listed = false;
    // Whether the pose has been written and only changes with the progress.
    bool settled = false;
};

// Also checks that the object has the parts that the set names.
template <>
struct Codec<Asset<AnimationSet>> {
    static void read(Asset<AnimationSet>& set, const Node& node, Reader& reader);
    static std::string print(const Asset<AnimationSet>& set);
};

} // namespace engine
