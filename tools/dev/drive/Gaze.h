#pragma once

#include "dev/drive/Journey.h"
#include "engine/scene/SceneObject.h"

namespace dev {

// Turns the main camera through real input, as a player does: by watching the view and correcting. It learns how far
// the game turns for a given input, so it needs to know nothing of sensitivities or smoothing. Lets go when it ends.
class Gaze {
public:
    explicit Gaze(Journey& journey);
    ~Gaze();
    Gaze(const Gaze&) = delete;
    Gaze& operator=(const Gaze&) = delete;

    // Call once before each frame. Returns how many degrees the view is off.
    float steerTowards(Vec3 direction);

    // These throw Missing without a main camera.
    static Vec3 eye();
    static Vec3 direction();

private:
    void learn(Vec2 view);
    Vec2 inputFor(Vec2 degrees) const;
    // The input for a degree that it guesses before it has seen the game turn.
    float firstCost() const;

    Journey& journey;
    Ref<SceneObject> watched;
    std::optional<Vec2> lastView;
    std::optional<Vec2> lastGoal;
    Vec2 lastInput;
    // Sums of the recent past; their ratio is the degrees that one unit of input gives.
    float turned;
    float spent;
    float stalledFor = 0;
};

} // namespace dev
