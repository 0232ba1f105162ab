#include "foundation/records/DateTime.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int tickBits = 62;
constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr std::int64_t millisecondsPerDay = 86'400'000;
// 1899-12-30, in days since 0001-01-01.
constexpr std::int64_t oaEpochDay = 693'593;
constexpr double oaBeforeYear100 = -657'435;
constexpr double oaYear10000 = 2'958'466;

} // namespace

std::uint64_t DateTime::toBinary() const
{
    return static_cast<std::uint64_t>(kind) << tickBits | static_cast<std::uint64_t>(ticks);
}

DateTime DateTime::fromBinary(std::uint64_t binary)
{
    const auto kind = std::min(static_cast<Kind>(binary >> tickBits), Kind::local);
    return {static_cast<std::int64_t>(binary & ((1ULL << tickBits) - 1)), kind};
}

// Before the epoch the days are negative, yet the fraction still counts forward from midnight: -1.25 is 06:00.
double DateTime::toOADate() const
{
    const std::int64_t milliseconds = ticks / ticksPerMillisecond;
    const auto day = static_cast<double>(milliseconds / millisecondsPerDay - oaEpochDay);
    const double timeOfDay = static_cast<double>(milliseconds % millisecondsPerDay) / millisecondsPerDay;
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

DateTime DateTime::fromOADate(double days)
{
    if (!(days > oaBeforeYear100 && days < oaYear10000))
        throw std::out_of_range("the number is not a date");
    const auto day = static_cast<std::int64_t>(days);
    const std::int64_t timeOfDay = std::llround(std::abs(days - static_cast<double>(day)) * millisecondsPerDay);
    return {((day + oaEpochDay) * millisecondsPerDay + timeOfDay) * ticksPerMillisecond};
}
