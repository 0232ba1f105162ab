#pragma once

#include <chrono>
#include <string>

namespace TimeSpanExtensions {

// The largest unit and the one below it, such as "2 hours, 5 minutes".
std::string ToNiceLongString(std::chrono::duration<double> duration);

} // namespace TimeSpanExtensions
