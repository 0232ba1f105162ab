#pragma once

#include "engine/mesh/Part.h"

namespace engine {

// The areas of a room or corridor, each painted by the recipe's key of the same name.
struct Interior {
    // The size that floors and walls are divided into.
    static constexpr float panel = 4;
    // Walls stand outside the given size.
    static constexpr float wallThickness = 0.5f;
    static constexpr Vec2 usualDoor{8, 6};

    Sketch floor, walls, ceiling, trim, lights, glass;

    // The distance between ribs, or 0 for none.
    static float ribSpacing(const Part& part, float fallback);
    void add(Interior other, const Mat4& pose);
    Sketch finish(const Part& part);
};

} // namespace engine
