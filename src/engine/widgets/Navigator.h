#pragma once

#include "engine/core/Vector.h"

namespace engine {

// Moves the selection between buttons with UIHorizontal and UIVertical, and submits it with UISubmit.
// With nothing selected it does nothing, as the same stick and button also walk and jump.
class Navigator {
public:
    void update();

private:
    // The direction to step in this frame, or zero.
    Vec2 readStep();

    Vec2 heldDirection;
    // In real time.
    float nextRepeat = 0;
};

} // namespace engine
