/*
 * Sends each log line to the console and a file, as sendTo() has set them, and then to the
 * listeners of written().
 */
#include "engine/core/Log.h"

#include <fstream>
#include <iostream>

namespace engine::Log {
namespace {

// A fault that repeats every frame must not fill the player's disk.
constexpr std::streamoff largestFile = 8 << 20;

std::ofstream file;
bool toConsole = true;

} // namespace

Event<const Line&>& written()
{
    // Created on first use, so that listeners can be added even while other statics are being
    // initialised.
    static Event<const Line&> event;
    return event;
}

void sendTo(const std::string& path, bool console)
{
    // Opening empties an existing file.
    file = path.empty() ? std::ofstream() : std::ofstream(path);
    toConsole = console;
}

void write(const Line& line)
{
    const char* prefix = line.level == Level::error ? "error: " : line.level == Level::warning ? "warning: " : "";
    if (toConsole)
        std::cerr << prefix << line.text << '\n';
    if (file.is_open() && file.tellp() < largestFile)
        file << prefix << line.text << std::endl;
    // A listener that logs comes back into write(), so it must not do so for every line.
    written()(line);
}

void format(Level level, bool fault, fmt::string_view text, fmt::format_args arguments)
{
    write({level, fmt::vformat(text, arguments), fault});
}

} // namespace engine::Log
