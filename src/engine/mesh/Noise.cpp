/*
 * Hashes grid points to repeatable numbers and blends them into smooth noise.
 */
#include "engine/mesh/Noise.h"

#include <cstdint>

namespace engine {

float latticeNoise(int x, int y, int z, int seed)
{
    std::uint32_t bits = 0x9e3779b9u;
    for (const int part : {seed, x, y, z}) {
        bits = (bits ^ static_cast<std::uint32_t>(part)) * 0x85ebca6bu;
        bits ^= bits >> 15;
    }
    bits *= 0xc2b2ae35u;
    // The upper 24 bits fit a float exactly and give -1 up to just below 1; 2^23 gives 0.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

float noise(Vec3 point, int seed)
{
    const int x = floorToInt(point.x);
    const int y = floorToInt(point.y);
    const int z = floorToInt(point.z);
    const Vec3 within{point.x - std::floor(point.x), point.y - std::floor(point.y), point.z - std::floor(point.z)};
    const auto row = [&](int atY, int atZ) {
        return smoothStep(latticeNoise(x, atY, atZ, seed), latticeNoise(x + 1, atY, atZ, seed), within.x);
    };
    const auto layer = [&](int atY) { return smoothStep(row(atY, z), row(atY, z + 1), within.z); };
    // At a whole-number height the upper layer would have no weight, so half the lookups are
    // saved.
    return within.y == 0 ? layer(y) : smoothStep(layer(y), layer(y + 1), within.y);
}

Vec3 noiseVector(Vec3 point, int seed)
{
    // Different seeds keep the three components from moving together.
    return {noise(point, seed ^ 0x1357), noise(point, seed ^ 0x2468a), noise(point, seed ^ 0x369cf0)};
}

} // namespace engine
