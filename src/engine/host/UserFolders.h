#pragma once

#include <string>

namespace engine {

// `content` beside the program, or else ../share/<title in lower case>/content, where an installation puts it.
std::string defaultContentFolder(const std::string& title);

} // namespace engine
