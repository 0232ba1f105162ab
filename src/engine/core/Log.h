#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

// The three-level log, in fmt's syntax: Log::info("Loaded missions [{}].", count).
namespace engine::Log {

enum class Level { info, warning, error };

struct Line {
    Level level;
    std::string text;
    // Set for a caught exception or broken content, as opposed to an error that the game reports by design.
    bool fault = false;
};

void write(const Line& line);
// Raised for every line.
Event<const Line&>& written();
// Where lines go besides: a file (none when the path is empty), and the standard error stream.
void sendTo(const std::string& file, bool console);

void format(Level level, bool fault, fmt::string_view text, fmt::format_args arguments);

template <class... Args>
void info(fmt::format_string<Args...> text, Args&&... arguments)
{
    format(Level::info, false, text, fmt::make_format_args(arguments...));
}

template <class... Args>
void warning(fmt::format_string<Args...> text, Args&&... arguments)
{
    format(Level::warning, false, text, fmt::make_format_args(arguments...));
}

template <class... Args>
void error(fmt::format_string<Args...> text, Args&&... arguments)
{
    format(Level::error, false, text, fmt::make_format_args(arguments...));
}

// An error that means a bug. Tests and journeys fail on it.
template <class... Args>
void fault(fmt::format_string<Args...> text, Args&&... arguments)
{
    format(Level::error, true, text, fmt::make_format_args(arguments...));
}

} // namespace engine::Log
