#pragma once

#include "engine/core/Quat.h"

#include <cstdint>

namespace engine {

// PCG32. The same seed gives the same numbers everywhere, and every draw takes exactly one step, whatever its range.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0, std::uint64_t stream = 0);

    std::uint32_t next();
    // 0..1, both ends included.
    float value();
    // Both ends included; they may be reversed.
    float range(float from, float to);
    // `to` is excluded; an empty range gives `from`.
    int range(int from, int to);
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();
    Quat rotation();

private:
    std::uint64_t state = 0;
    std::uint64_t increment;
};

// The one generator that game rules draw from. Whatever is only for show (particles, sound, scatter) has its own.
// C++ leaves the order of function arguments open: give each draw its own statement, or put them in braces.
namespace Random {

void seed(std::int64_t seed);
RandomStream& global();

inline float value()
{
    return global().value();
}

inline float range(float from, float to)
{
    return global().range(from, to);
}

inline int range(int from, int to)
{
    return global().range(from, to);
}

// One draw. Throws when the list is empty.
template <class List>
decltype(auto) pick(List& list)
{
    return list.at(range(0, countOf(list)));
}

} // namespace Random
} // namespace engine
