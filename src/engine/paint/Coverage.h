#pragma once

#include "engine/paint/Outline.h"

#include <utility>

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
    // Uncovers everything, at the cost of what was covered.
    void clear();

    float at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
    // The columns of a row, from the first to one past the last, outside which nothing is covered.
    std::pair<int, int> columnsOf(int y) const { return spans[static_cast<std::size_t>(y)]; }

private:
    void strokeSegment(Vec2 from, Vec2 to, float thickness);
    // Over the places from `begin` to `end` of a row or column, outside which there is nothing.
    void average(int first, int stride, int begin, int end, int radius);
    void touch(int y, int begin, int end);

    int width;
    int height;
    std::vector<float> values;
    std::vector<float> sums;
    // Of each row: the columns that have been written to.
    std::vector<std::pair<int, int>> spans;
};

} // namespace engine
