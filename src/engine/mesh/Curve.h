#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

struct CurvePoint {
    Vec3 position;
    // Of unit length.
    Vec3 direction;
};

// Evenly spaced points on a smooth curve through `path`, as near to `spacing` apart as fits, with both ends.
// A closed curve leads back to its first point, which is then also its last. Empty for fewer than two points.
std::vector<CurvePoint> spacedAlong(const std::vector<Vec3>& path, float spacing, bool closed = false);

} // namespace engine
