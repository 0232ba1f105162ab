#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Geometry.h"

namespace engine {

class Material;

struct Vertex {
    Vec3 position;
    Vec3 normal = Vec3::up;
    // Multiplies the material's colour.
    Color32 color{255, 255, 255, 255};
    // Texture coordinates. Lit materials have no texture: there x is how much the surface glows, and y how far
    // it sways in the wind, both 0..1.
    Vec2 uv;
};

// Triangles, clockwise as seen from outside.
class Mesh : public AssetBase {
public:
    // The triangles that share a material.
    struct Surface {
        std::vector<std::uint32_t> indices;
        // What a renderer uses unless it is given another; none means the plain lit material.
        Asset<Material> material;
    };

    static constexpr std::string_view folder = "models";
    // A whole model in one piece, its joints at rest.
    static Asset<Mesh> fromContent(const Node& recipe);

    std::vector<Vertex> vertices;
    std::vector<Surface> surfaces;

    // The surface with that material, added if there is none yet.
    Surface& surfaceFor(const Asset<Material>& material);
    // Adds a copy of another mesh, moved, turned and evenly scaled.
    void append(const Mesh& other, const Mat4& pose, Color tint = Color::white);

    // Call after any edit: works out the bounds again and tells the renderer.
    void changed();
    // From the triangles; faces that share no vertex come out flat.
    void recomputeNormals();

    const Bounds& bounds() const { return extent; }
    // How far the furthest vertex lies from the middle of the bounds: a ball that holds all of a round mesh more
    // tightly than its box does once turned.
    float reach() const { return farthest; }
    // The least and the most `uv` of any vertex; nought when there are none.
    const Rect& uvBounds() const { return uvExtent; }
    int triangleCount() const;
    // New after every change, and never the same for two meshes that differ.
    std::uint64_t revision() const { return stamp; }

private:
    Bounds extent;
    float farthest = 0;
    Rect uvExtent;
    std::uint64_t stamp = 0;
};

} // namespace engine
