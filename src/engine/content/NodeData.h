#pragma once

#include "engine/content/Node.h"

namespace engine {

struct Node::Data {
    Kind kind = Kind::none;
    std::shared_ptr<const std::string> file;
    int line = 0;
    int scope = 0;
    std::uint64_t identity = 0;
    // Whether this node or one below it mentions a parameter.
    bool parametric = false;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

} // namespace engine
