#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh, with the mesh's own materials wherever it is given no others.
class MeshRenderer : public Renderer {
public:
    // Multiplies the materials' colours without copying them.
    Color tint = Color::white;

    const Asset<Mesh>& mesh() const { return shape; }
    void setMesh(Asset<Mesh> mesh);
    // Gives the renderer a copy of its own first, once. Call Mesh::changed after editing.
    Mesh& editMesh();

    Bounds localBounds() const override;
    void draw(DrawList& list, const Camera& camera) override;

    static void describe(Type<MeshRenderer>& type);

private:
    int surfaceCount() const override;
    Asset<Material> defaultMaterial(int index) const override;
    bool hasRestlessBounds() const override { return edited; }

    Asset<Mesh> shape;
    bool edited = false;
};

} // namespace engine
