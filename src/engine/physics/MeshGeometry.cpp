/*
 * Turns meshes into collision data: a copy of the triangles, a convex hull and a Bullet search
 * tree. MeshGeometry::of hands out one shared geometry per mesh revision from a cache, and the
 * hull and tree are built from its copied positions on first use. Region and ray queries go
 * through the tree, and a small adapter passes each triangle Bullet finds to the caller's
 * function.
 */
#include "engine/physics/MeshGeometry.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <unordered_map>

namespace engine {
namespace {

class TriangleVisitor : public btTriangleCallback {
public:
    explicit TriangleVisitor(const MeshGeometry::Visit& call) : visit(call) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        visit({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }

private:
    const MeshGeometry::Visit& visit;
};

// Keeps the geometry of each mesh for as long as the mesh lives unchanged, also while no collider uses it.
class GeometryCache {
public:
    std::shared_ptr<MeshGeometry> find(const Asset<Mesh>& mesh)
    {
        // Tidying comes before the lookup, since erasing could otherwise remove the entry that the
        // reference below points to.
        if (entries.size() > tidyAt)
            tidy();
        Entry& entry = entries[mesh->revision()];
        if (!entry.geometry)
            entry = {mesh.owner(), std::make_shared<MeshGeometry>(*mesh)};
        return entry.geometry;
    }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::shared_ptr<MeshGeometry> geometry;
    };

    void tidy()
    {
        std::erase_if(entries, [](const auto& entry) {
            const auto mesh = entry.second.mesh.lock();
            return !mesh || mesh->revision() != entry.first;
        });
        // The next sweep waits until the map has grown by a quarter and a little more: with 40
        // entries left, it comes once there are over 58.
        tidyAt = entries.size() * 5 / 4 + 8;
    }

    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t tidyAt = 0;
};

} // namespace

Hull Hull::around(const std::vector<Vec3>& points)
{
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), countOf(points), 0, 0);

    Hull hull;
    // The original points are taken, as the computer's own vertices carry its rounding. Their
    // order must match its vertices, which the faces index.
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull.corners.push_back(points[static_cast<std::size_t>(computer.original_vertex_index[i])]);
    for (int i = 0; i < computer.faces.size(); ++i) {
        const auto* edge = &computer.edges[computer.faces[i]];
        const int pivot = edge->getSourceVertex();
        // Cuts the face into a fan around its first corner: corners 0, 1, 2, 3 become 0-1-2 and
        // 0-2-3. The walk stops at the edge that leads back to the pivot.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != pivot; edge = edge->getNextEdgeOfFace())
            hull.faces.push_back({pivot, edge->getSourceVertex(), edge->getTargetVertex()});
    }
    return hull;
}

const Hull& Hull::cube()
{
    static const Hull hull = [] {
        std::vector<Vec3> points;
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f})
                    points.push_back({x, y, z});
        return around(points);
    }();
    return hull;
}

struct MeshGeometry::Tree {
    Tree(std::vector<int>& indices, std::vector<Vec3>& positions)
        : triangles(countOf(indices) / 3, indices.data(), 3 * sizeof(int), countOf(positions), &positions.front().x,
                    sizeof(Vec3)),
          shape(&triangles, true)
    {}

    // Bullet reads the indices and positions in place, so neither vector may change once the tree
    // exists. This member must stay ahead of the shape, which is built from it.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

std::shared_ptr<MeshGeometry> MeshGeometry::of(const Asset<Mesh>& mesh)
{
    static GeometryCache cache;
    if (!mesh || mesh->triangleCount() == 0)
        return nullptr;
    // The cache tells meshes apart by revision alone, so one still at 0 is marked as changed
    // before the lookup.
    if (mesh->revision() == 0)
        mesh->changed();
    return cache.find(mesh);
}

MeshGeometry::MeshGeometry(const Mesh& mesh) : extent(mesh.bounds())
{
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        positions.push_back(vertex.position);
    // The surfaces index the same list of vertices, so their indices are joined without an offset.
    for (const Mesh::Surface& surface : mesh.surfaces)
        indices.insert(indices.end(), surface.indices.begin(), surface.indices.end());
}

// Defined here because the unique pointer needs the whole of Tree to delete it, and the header
// only declares it.
MeshGeometry::~MeshGeometry() = default;

const Hull& MeshGeometry::hull()
{
    if (!convex)
        convex = Hull::around(positions);
    return *convex;
}

btBvhTriangleMeshShape& MeshGeometry::bulletShape()
{
    if (!tree)
        tree = std::make_unique<Tree>(indices, positions);
    return tree->shape;
}

void MeshGeometry::trianglesIn(const Bounds& region, const Visit& visit)
{
    TriangleVisitor visitor(visit);
    bulletShape().processAllTriangles(&visitor, toBullet(region.min), toBullet(region.max));
}

void MeshGeometry::trianglesAlong(Vec3 from, Vec3 to, const Visit& visit)
{
    TriangleVisitor visitor(visit);
    bulletShape().performRaycast(&visitor, toBullet(from), toBullet(to));
}

} // namespace engine
