#pragma once

#include "engine/content/Node.h"
#include "engine/paint/Sheet.h"

namespace engine {

// A picture of a model in studio light. It is drawn on the processor, so it needs no display.
class Portrait {
public:
    // A model's name, or {model, turn, tilt, roll, zoom, focus}.
    explicit Portrait(const Node& recipe);

    void paint(Sheet& sheet) const;

private:
    // Not built before the picture is needed.
    Node model;
    Quat view;
    float zoom = 1;
    // The point in the middle of the picture, in fractions of the model's outline from the bottom left.
    Vec2 focus{0.5f, 0.5f};
};

} // namespace engine
