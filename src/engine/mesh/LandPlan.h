#pragma once

#include "engine/mesh/Part.h"

namespace engine {

// The map of a piece of land: where its floor lies and how high it is there.
class LandPlan {
public:
    // A path's open end. Around it the land keeps to a standard cross-section.
    struct Opening {
        Vec3 at;
        // Level.
        Vec3 outward;

        float beyond(Vec3 point) const { return dot(point - at, outward); }
        float aside(Vec3 point) const { return std::abs(cross(outward, point - at).y); }
    };

    struct Spot {
        // The distance from the floor's edge; negative on the floor.
        float outside = 0;
        float floor = 0;
        // How much noise the land may take here: 0 at an opening, 1 elsewhere.
        float wildness = 1;
    };

    explicit LandPlan(const Part& part);

    Spot at(Vec3 point) const;

    // Of the floor, seen from above.
    Bounds extent;
    std::vector<Opening> openings;
    // The width of paths unless a point gives its own, and of every opening.
    float width = 0;
    // The size of a facet.
    float cell = 0;
    // How far from the floor's edge the land goes on.
    float reach = 0;
    // How far the middle of the floor lies below its edge.
    float dip = 0;
    int seed = 0;

private:
    struct Stretch {
        Vec3 from;
        Vec3 to;
        float fromRadius = 0;
        float toRadius = 0;
    };

    struct Mound {
        Vec3 at;
        float radius = 0;
        float height = 0;
    };

    void readPath(const Node& path);
    Spot alongPaths(Vec3 point) const;
    float shapeFloor(Vec3 point, const Spot& spot) const;
    void calmNearOpenings(Vec3 point, Spot& spot) const;

    std::vector<Stretch> stretches;
    std::vector<Mound> hills;
    std::vector<Mound> pads;
    float roll = 0;
    float ragged = 0;
};

} // namespace engine
