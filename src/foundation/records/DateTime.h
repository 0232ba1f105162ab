#pragma once

#include <cstdint>

// A moment as records store it.
struct DateTime {
    enum class Kind { unspecified, utc, local };

    // Units of 100 ns since 0001-01-01 00:00. A local date counts them in UTC too.
    std::int64_t ticks = 0;
    Kind kind = Kind::unspecified;

    std::uint64_t toBinary() const;
    static DateTime fromBinary(std::uint64_t binary);

    // Days since 1899-12-30, with the time of day as the fraction; exact to the millisecond, and without the kind.
    double toOADate() const;
    // Throws std::out_of_range outside the years 100 to 9999.
    static DateTime fromOADate(double days);

    bool operator==(const DateTime&) const = default;
};
