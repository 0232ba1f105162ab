#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Node;

// Lines and curves, flattened into runs of points. x goes right and y down; angles are degrees clockwise from up.
class Outline {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;
    };

    // Path data as in SVG: M L H V Q C S A Z, relative in lower case.
    static Outline fromPath(const Node& path);

    std::vector<Contour> contours;

    void moveTo(Vec2 point);
    // Begins a contour if none is open.
    void lineTo(Vec2 point);
    void curveTo(Vec2 control, Vec2 end);
    void curveTo(Vec2 first, Vec2 second, Vec2 end);
    void arc(Vec2 center, Vec2 radii, float from, float to);
    void close();

    template <class Change>
    Outline mapped(Change change) const
    {
        Outline result = *this;
        for (Contour& contour : result.contours)
            for (Vec2& point : contour.points)
                point = change(point);
        return result;
    }

private:
    Vec2 pen() const;
    void arcTo(Vec2 radii, bool large, bool clockwise, Vec2 end);
};

// One unit long.
Vec2 clockDirection(float degrees);

} // namespace engine
