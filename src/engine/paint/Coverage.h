#pragma once

#include "engine/paint/Outline.h"

namespace engine {

// How much of each pixel some outlines cover, 0..1. Outlines are given in pixels, and unite where they overlap.
class Coverage {
public:
    Coverage(int columns, int rows);

    // A contour inside another makes a hole.
    void fill(const Outline& outline);
    // With round ends and joints.
    void stroke(const Outline& outline, float thickness);
    // Spreads each edge about that far to either side.
    void blur(float reach);

    float at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }

private:
    void strokeSegment(Vec2 from, Vec2 to, float thickness);
    // Over the places from `begin` to `end` of a row or column, outside which there is nothing.
    void average(int first, int stride, int begin, int end, int radius);

    int width;
    int height;
    std::vector<float> values;
    std::vector<float> sums;
};

} // namespace engine
