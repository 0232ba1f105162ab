#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

class Material;
class Mesh;

// One surface of a mesh, to be drawn this frame. Mesh and material must live until the frame is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int surface = 0;
    // Null: the plain lit material.
    const Material* material = nullptr;
    Mat4 pose;
    // Multiplies the material's colour.
    Color tint = Color::white;
};

// Blended items of one renderer are drawn in the order given.
using DrawList = std::vector<DrawItem>;

// What lies over all cameras, drawn in order. Poses lead to screen pixels from the bottom left, z away from the eye.
// An item with an opaque, lit material is a model inside a page: it gets fixed studio light and a depth test.
struct OverlayItem : DrawItem {
    std::optional<Rect> clip;
};

using Overlay = std::vector<OverlayItem>;

// Set by the widget toolkit; the renderer calls it for each picture of the screen.
inline void (*fillOverlay)(Overlay& overlay) = nullptr;

} // namespace engine
