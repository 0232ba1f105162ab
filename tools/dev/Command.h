#pragma once

#include "dev/Arguments.h"
#include "dev/Registry.h"

namespace dev {

// One command of quellium-dev. It returns the exit status, or throws what the user should read.
//     const Register<Command> command{{"check", "[--strict]  Reads all content.", run}};
struct Command {
    std::string_view name;
    std::string_view help;
    int (*run)(Arguments& arguments);
};

} // namespace dev
