#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Convex.h"

#include <functional>

class btBvhTriangleMeshShape;

namespace engine {

class Mesh;

// A convex polyhedron.
struct Hull {
    std::vector<Vec3> corners;
    std::vector<std::array<int, 3>> faces;

    static Hull around(const std::vector<Vec3>& points);
    // With sides of 1, around the origin.
    static const Hull& cube();
};

// The collision data of one revision of a mesh, unscaled, shared by all its colliders. The search tree and the hull
// are each worked out when they are first needed.
class MeshGeometry {
public:
    using Visit = std::function<void(const Triangle&)>;

    // None for a mesh without triangles.
    static std::shared_ptr<MeshGeometry> of(const Asset<Mesh>& mesh);

    explicit MeshGeometry(const Mesh& mesh);
    ~MeshGeometry();

    const Bounds& bounds() const { return extent; }
    const Hull& hull();
    btBvhTriangleMeshShape& bulletShape();

    // These may visit a few triangles more than they must.
    void trianglesIn(const Bounds& region, const Visit& visit);
    void trianglesAlong(Vec3 from, Vec3 to, const Visit& visit);

private:
    struct Tree;

    std::vector<Vec3> positions;
    std::vector<int> indices;
    Bounds extent;
    std::optional<Hull> convex;
    std::unique_ptr<Tree> tree;
};

} // namespace engine
