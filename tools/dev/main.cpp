/*
 * Runs the command that the first argument names and hands it the rest. The exit status is the
 * command's own, 1 after an exception, 2 without a known command and 0 for requested help.
 */
#include "dev/Command.h"

#include <fmt/core.h>

#include <algorithm>

int main(int count, char** words)
{
    using Commands = dev::Register<dev::Command>;
    // Keeps results in order with the log when both go to one pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const dev::Command* command = count > 1 ? Commands::find(words[1]) : nullptr;
    // With no command given, min() keeps the range empty instead of starting past its end.
    dev::Arguments arguments({words + std::min(count, 2), words + count});
    if (!command || arguments.flag("--help")) {
        for (const auto& [name, listed] : Commands::all())
            if (!command || command == &listed)
                fmt::print("quellium-dev {} {}\n\n", name, listed.help);
        return command ? 0 : 2;
    }

    try {
        return command->run(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
