#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dev {

// A name that the game's code spells out, such as the "menu" of Scenes::load("menu").
struct SourceMention {
    std::string name;
    // "file:line"
    std::string where;
};

// What stands between `opening` and `closing` on one line, wherever that occurs in src/ outside a comment line.
std::vector<SourceMention> findInSource(std::string_view opening, std::string_view closing);

} // namespace dev
