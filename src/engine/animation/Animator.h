#pragma once

#include "engine/scene/Type.h"

namespace engine {

class AnimationSet;

// Plays a state machine of clips on the objects below it. Unknown parameters and states are ignored.
class Animator : public Component {
public:
    Asset<AnimationSet> animations;
    float speed = 1;
    // Plays on while the game is paused.
    bool realTime = false;

    // A bool that is set for less than a frame is still seen once.
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;

    // `progress` is the fraction of the clip to start at.
    void play(std::string_view state, float progress = 0);
    void crossFade(std::string_view state, float seconds);

    std::string_view currentState() const;
    // Counts on past 1 in a loop.
    float currentProgress() const;
    // In seconds at speed 1.
    float currentLength() const;
    float clipLength(std::string_view state) const;

    static void describe(Type<Animator>& type);
};

} // namespace engine
