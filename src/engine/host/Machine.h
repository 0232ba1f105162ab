#pragma once

#include <string>

// What the operating system says about the computer and its user.
namespace engine::Machine {

// The user's first language as an ISO 639 code, such as "de"; "en" when none is set.
std::string language();
// Whether a network other than loopback is connected. Nothing is sent to find out.
bool hasNetwork();

} // namespace engine::Machine
