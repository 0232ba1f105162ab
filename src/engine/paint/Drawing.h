#pragma once

#include "engine/content/Node.h"
#include "engine/paint/Coverage.h"
#include "engine/paint/Outline.h"
#include "engine/paint/Sheet.h"

namespace engine {

// The `shapes` of a texture recipe: read and checked once, then painted at any size.
class Drawing {
public:
    Drawing(const Node& recipes, Vec2 units);

    void paint(Sheet& sheet) const;

private:
    // One colour, or evenly spaced ones along a line or outward from a point.
    struct Ink {
        std::vector<Color> colors;
        Vec2 from;
        Vec2 to;
        float radius = 0;

        Color at(Vec2 point) const;
    };

    struct Shape {
        // The outline with its mirror images and repeats.
        std::vector<Outline> copies;
        Ink ink;
        // 0 fills.
        float stroke = 0;
        float blur = 0;
        bool erases = false;
    };

    Ink readInk(const Node& shape) const;
    std::vector<Outline> readCopies(const Node& shape) const;
    // Leaves the coverage clear again.
    void paint(Sheet& sheet, const Shape& shape, Coverage& coverage) const;

    Vec2 size;
    std::vector<Shape> shapes;
};

} // namespace engine
