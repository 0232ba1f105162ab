#include "engine/core/Random.h"

#include <bit>

namespace engine {
namespace {

// Every star and planet in every saved game depends on this number. It was chosen for the name it gives the first.
constexpr std::uint64_t globalStream = 2856057;

// Cuts one draw into three fractions, so that a direction or a rotation also costs a single step.
Vec3 threeFractions(std::uint32_t bits)
{
    return {(bits >> 21) / 2047.f, ((bits >> 10) & 2047) / 2047.f, (bits & 1023) / 1023.f};
}

Vec3 direction(float height, float turn)
{
    const float y = height * 2 - 1;
    const float radius = std::sqrt(std::max(0.f, 1 - y * y));
    return {radius * std::cos(turn * 2 * pi), y, radius * std::sin(turn * 2 * pi)};
}

} // namespace

RandomStream::RandomStream(std::uint64_t seed, std::uint64_t stream) : increment(stream << 1 | 1)
{
    next();
    state += seed;
    next();
}

std::uint32_t RandomStream::next()
{
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomStream::value()
{
    return static_cast<float>(next() >> 8) / 16777215.f;
}

float RandomStream::range(float from, float to)
{
    return from + (to - from) * value();
}

int RandomStream::range(int from, int to)
{
    const std::int64_t span = std::int64_t{to} - from;
    const auto offset = static_cast<std::int64_t>(next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vec3 RandomStream::onUnitSphere()
{
    const Vec3 f = threeFractions(next());
    return direction(f.x, f.y);
}

Vec3 RandomStream::insideUnitSphere()
{
    const Vec3 f = threeFractions(next());
    return direction(f.x, f.y) * std::cbrt(f.z);
}

Quat RandomStream::rotation()
{
    const Vec3 f = threeFractions(next());
    return Quat::lookRotation(direction(f.x, f.y)) * Quat::angleAxis(f.z * 360, Vec3::forward);
}

RandomStream& Random::global()
{
    static RandomStream generator(0, globalStream);
    return generator;
}

void Random::seed(std::int64_t seed)
{
    global() = RandomStream(static_cast<std::uint64_t>(seed), globalStream);
}

} // namespace engine
