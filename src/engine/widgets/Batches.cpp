/*
 * Gathers painted patches into batches, each with one mesh and one material. A round runs from
 * begin() through add() and addModel() to finish(). begin() only resets the count, so earlier
 * batches keep their meshes and buffers for reuse. The overlay points into the deque, whose
 * elements stay put while it grows at its end.
 */
#include "engine/widgets/Batches.h"

#include "engine/widgets/Page.h"

#include <numeric>

namespace engine {
namespace {

bool sameCorner(const Vertex& a, const Vertex& b)
{
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

void setTriangles(Mesh& mesh, const std::vector<Vertex>& corners)
{
    if (std::ranges::equal(mesh.vertices, corners, sameCorner))
        return;
    mesh.vertices = corners;
    mesh.surfaces.resize(1);
    std::vector<std::uint32_t>& indices = mesh.surfaces.front().indices;
    indices.resize(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    mesh.changed();
}

} // namespace

void Batches::begin()
{
    used = 0;
}

Batches::Batch& Batches::open()
{
    if (used == batches.size()) {
        Material& material = batches.emplace_back().material;
        material.blended = material.twoSided = true;
        material.fogged = fogged;
    }
    Batch& batch = batches[used++];
    batch.corners.clear();
    batch.covered.clear();
    // A reused batch may have held a model, which finish() would return in place of the new
    // triangles.
    batch.model.reset();
    return batch;
}

Batches::Batch& Batches::batchFor(const Asset<Texture>& texture, Rect bounds)
{
    // Searches from the newest batch back. After batches with textures 1 and 2, a patch of texture
    // 1 joins the first if it is clear of the second's patches. If it overlaps one, joining would
    // draw it underneath, so a third batch opens.
    for (std::size_t i = used; i-- > 0;) {
        if (!batches[i].model && batches[i].material.texture == texture)
            return batches[i];
        if (std::ranges::any_of(batches[i].covered, [&](Rect other) { return overlap(bounds, other); }))
            break;
    }
    Batch& batch = open();
    batch.material.texture = texture;
    return batch;
}

void Batches::add(const Asset<Texture>& texture, std::span<const Vertex> corners)
{
    if (corners.empty())
        return;
    Bounds box;
    for (const Vertex& corner : corners)
        box.add(corner.position);
    const Rect bounds{box.min.xy(), box.max.xy()};
    Batch& batch = batchFor(texture, bounds);
    batch.corners.insert(batch.corners.end(), corners.begin(), corners.end());
    batch.covered.push_back(bounds);
}

void Batches::addModel(const OverlayItem& item, Rect bounds)
{
    Batch& batch = open();
    batch.model = item;
    batch.covered.push_back(bounds);
}

Overlay Batches::finish()
{
    Overlay items;
    for (std::size_t i = 0; i < used; ++i) {
        Batch& batch = batches[i];
        if (!batch.model)
            setTriangles(batch.mesh, batch.corners);
        items.push_back(batch.model.value_or(OverlayItem{{&batch.mesh, 0, &batch.material}}));
    }
    return items;
}

} // namespace engine
