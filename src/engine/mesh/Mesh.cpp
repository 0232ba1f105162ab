/*
 * Holds the geometry of a mesh as one list of vertices, with a list of triangle indices for each
 * material. Edits such as append() and recomputeNormals() leave the bounds and the revision as
 * they were. A caller therefore finishes a run of edits with one call of changed().
 */
#include "engine/mesh/Mesh.h"

namespace engine {

Mesh::Surface& Mesh::surfaceFor(const Asset<Material>& material)
{
    // The reference returned lasts only until another surface is added, which may move them all.
    const auto found = std::ranges::find(surfaces, material, &Surface::material);
    return found != surfaces.end() ? *found : surfaces.emplace_back(Surface{.material = material});
}

void Mesh::append(const Mesh& other, const Mat4& pose, Color tint)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Undoes the scale in the normals: a pose that doubles sizes gives 1 / 2. The mesh must not be
    // appended to itself, as its vertices grow during the loop.
    const float shrink = 1 / pose.column(0).length();
    for (const Vertex& vertex : other.vertices)
        vertices.push_back({pose.point(vertex.position), pose.vector(vertex.normal) * shrink,
                            Color32::from(vertex.color.toColor() * tint), vertex.uv});
    for (const Surface& surface : other.surfaces) {
        auto& indices = surfaceFor(surface.material).indices;
        for (const std::uint32_t index : surface.indices)
            indices.push_back(first + index);
    }
}

void Mesh::changed()
{
    // One counter serves all meshes; a stamp of 0 means that changed() has never run.
    static std::uint64_t lastStamp = 0;
    stamp = ++lastStamp;
    extent = {};
    // Starts at a real vertex, since starting at zero would stretch the range to the origin.
    uvExtent = vertices.empty() ? Rect{} : Rect{vertices[0].uv, vertices[0].uv};
    for (const Vertex& vertex : vertices) {
        extent.add(vertex.position);
        uvExtent.min = {std::min(uvExtent.min.x, vertex.uv.x), std::min(uvExtent.min.y, vertex.uv.y)};
        uvExtent.max = {std::max(uvExtent.max.x, vertex.uv.x), std::max(uvExtent.max.y, vertex.uv.y)};
    }
    const Vec3 middle = extent.center();
    float most = 0;
    for (const Vertex& vertex : vertices)
        most = std::max(most, (vertex.position - middle).lengthSquared());
    farthest = std::sqrt(most);
}

void Mesh::recomputeNormals()
{
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (const Surface& surface : surfaces) {
        for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
            Vertex& a = vertices.at(surface.indices[i]);
            Vertex& b = vertices.at(surface.indices[i + 1]);
            Vertex& c = vertices.at(surface.indices[i + 2]);
            // At unit length, a large triangle pulls on a shared vertex no more than a small one.
            const Vec3 facing = cross(b.position - a.position, c.position - a.position).normalized();
            for (Vertex* corner : {&a, &b, &c})
                corner->normal += facing;
        }
    }
    for (Vertex& vertex : vertices)
        vertex.normal = vertex.normal.normalized();
}

int Mesh::triangleCount() const
{
    int corners = 0;
    for (const Surface& surface : surfaces)
        corners += countOf(surface.indices);
    return corners / 3;
}

} // namespace engine
