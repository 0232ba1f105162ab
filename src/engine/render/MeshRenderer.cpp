/*
 * Puts a mesh on the draw list, one entry for each of its surfaces, with the mesh's own materials
 * as defaults. The mesh stays shared until editMesh swaps in a private copy.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

static const Registered<MeshRenderer> registered;

void MeshRenderer::describe(Type<MeshRenderer>& type)
{
    type.base<Renderer>().field("mesh", &MeshRenderer::shape).field("tint", &MeshRenderer::tint);
}

void MeshRenderer::setMesh(Asset<Mesh> mesh)
{
    shape = std::move(mesh);
    edited = false;
    boundsChanged();
}

Mesh& MeshRenderer::editMesh()
{
    // Later calls must keep the same copy, or earlier edits would be lost.
    if (!edited) {
        shape = shape ? Asset<Mesh>::make(*shape) : Asset<Mesh>::make();
        edited = true;
        boundsChanged();
    }
    return *shape;
}

int MeshRenderer::surfaceCount() const
{
    return shape ? std::max(countOf(shape->surfaces), 1) : 1;
}

Asset<Material> MeshRenderer::defaultMaterial(int index) const
{
    if (shape && index >= 0 && index < countOf(shape->surfaces))
        if (const Asset<Material>& own = shape->surfaces[static_cast<std::size_t>(index)].material)
            return own;
    return Material::plain();
}

Bounds MeshRenderer::localBounds() const
{
    return shape ? shape->bounds() : Bounds{};
}

void MeshRenderer::draw(DrawList& list, const Camera&)
{
    // With no mesh nothing is drawn, although surfaceCount still answers 1.
    for (int surface = 0; shape && surface < countOf(shape->surfaces); ++surface)
        list.push_back({shape.get(), surface, sharedMaterial(surface).get(), object().matrix(), tint});
}

} // namespace engine
