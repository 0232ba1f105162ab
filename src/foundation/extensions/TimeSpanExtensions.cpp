#include "foundation/extensions/TimeSpanExtensions.h"

#include <fmt/core.h>

namespace {

std::string counted(std::int64_t count, std::string_view unit, bool singular)
{
    return fmt::format("{} {}{}", count, unit, singular ? "" : "s");
}

std::string remainder(std::int64_t count, std::string_view unit)
{
    return count == 0 ? "" : ", " + counted(count, unit, count == 1);
}

} // namespace

std::string TimeSpanExtensions::ToNiceLongString(std::chrono::duration<double> duration)
{
    const auto total = static_cast<std::int64_t>(duration.count());
    const std::int64_t days = total / 86'400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (days != 0)
        return counted(days, "day", std::abs(days) == 1) + remainder(hours, "hour");
    if (hours > 0)
        return counted(hours, "hour", hours == 1) + remainder(minutes, "minute");
    if (minutes > 0)
        return counted(minutes, "minute", minutes == 1) + remainder(seconds, "second");
    return counted(std::max<std::int64_t>(seconds, 0), "second", seconds == 1);
}
