#pragma once

#include "engine/core/Vector.h"

namespace engine {

// Smooth noise in -1..1 that changes over about one unit, the same on every machine.
float noise(Vec3 point, int seed);
Vec3 noiseVector(Vec3 point, int seed);
// A number in -1..1 that has nothing to do with its neighbours'.
float latticeNoise(int x, int y, int z, int seed);

} // namespace engine
