#pragma once

#include "engine/content/Node.h"
#include "engine/mesh/Ground.h"

namespace engine {

// One entry of `scatter:`: where its things may stand, and how many.
class ScatterRule {
public:
    struct Place {
        Vec3 position;
        Quat rotation;
        float scale = 1;
        // Both 0..1: which of the entry's things stands here, and its tint.
        float choice = 0;
        float hue = 0;
    };

    ScatterRule(const Node& entry, int index);

    std::vector<Place> placesOn(const std::vector<GroundTriangle>& ground) const;

private:
    // A line with a radius, seen from above.
    struct Area {
        Vec3 from;
        Vec3 to;
        float radius = 0;

        bool contains(Vec3 point) const;
    };

    static std::vector<Area> readAreas(const Node& list);
    bool suits(const GroundTriangle& triangle) const;
    bool allows(Vec3 point) const;

    Node keys;
    int seed;
    Vec2 slope;
    Vec2 height;
    std::vector<Area> avoid;
    std::vector<Area> within;
};

} // namespace engine
