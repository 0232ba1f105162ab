#pragma once

#include "engine/mesh/Part.h"

namespace engine {

// The areas of a room or corridor, each painted by the recipe's key of the same name.
struct Interior {

    // Walls stand outside the given size.
    static constexpr float wallThickness = 0.5f;
    static constexpr Vec2 usualDoor{8, 6};

    Sketch floor, walls, ceiling, trim, lights, glass;

    // The distance between ribs, or 0 for none.
    static float ribSpacing(const Part& part, float fallback);
    // How many panels a floor or wall of that length is divided into.
    static int panelsAlong(float length);
    // A four-cornered face with a dark seam round it.
    static void addPanel(Sketch& area, const Points& corners);
    void add(Interior other, const Mat4& pose);
    Sketch finish(const Part& part);
};

} // namespace engine
