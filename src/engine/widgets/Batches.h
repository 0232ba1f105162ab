#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <deque>

namespace engine {

// Gathers flat, blended triangles into few meshes. A patch joins the latest mesh with its texture, unless something
// that it overlaps has come in between. Meshes are kept from one round to the next, and change only if their
// triangles do.
class Batches {
public:
    explicit Batches(bool inFog) : fogged(inFog) {}

    void begin();
    // Three corners for each triangle.
    void add(const Asset<Texture>& texture, std::span<const Vertex> corners);
    void addModel(const OverlayItem& item, Rect bounds);
    // In drawing order, good until the next round.
    Overlay finish();

private:
    struct Batch {
        Mesh mesh;
        Material material{Material::Shader::unlit};
        std::vector<Vertex> corners;
        std::vector<Rect> covered;
        std::optional<OverlayItem> model;
    };

    Batch& open();
    Batch& batchFor(const Asset<Texture>& texture, Rect bounds);

    bool fogged;
    std::deque<Batch> batches;
    std::size_t used = 0;
};

} // namespace engine
