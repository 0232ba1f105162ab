#pragma once

#include "engine/core/Geometry.h"

#include <compare>
#include <memory>

namespace engine {

// One square column of the world, by its number along x and z.
struct TileKey {
    static constexpr float side = 16;

    int x = 0;
    int z = 0;

    static TileKey at(Vec3 point) { return {floorToInt(point.x / side), floorToInt(point.z / side)}; }
    // All that has a bearing on its walkable surface, which is a little more than the square.
    Bounds surroundings() const;
    auto operator<=>(const TileKey&) const = default;
};

// The walkable surface of one column in Detour's format, worked out from the still, solid colliders.
struct NavTile {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    // None when there is nowhere to walk.
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
    // What it took to build, in cells and triangles.
    int work = 0;

    static NavTile build(TileKey key);
};

} // namespace engine
