#pragma once

#include "engine/content/Node.h"
#include "engine/paint/Outline.h"

namespace engine {

// The outline of a shape in a texture recipe: a path, polygon, line, rect, circle, ellipse, arc, star or text.
// Fails on keys that are neither the figure's own nor among `otherKeys`.
Outline readFigure(const Node& shape, std::vector<std::string_view> otherKeys);

} // namespace engine
