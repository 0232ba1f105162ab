#pragma once

#include "engine/physics/CollisionWorld.h"

namespace engine {

// Where a swept sphere or capsule meets something, or how deep it is in it.
struct SweepHit {
    const Proxy* proxy = nullptr;
    Vec3 point;
    Vec3 normal;
    // How much of the motion was made.
    float share = 0;
    float depth = 0;
};

// The triangles of the meshes around each mover, kept from one of its moves to the next. A mover goes a little way in
// a frame, and looking through the few triangles around it costs far less than searching a large mesh again.
class NearbyTriangles {
public:
    struct Piece {
        Triangle triangle;
        Bounds bounds;
    };

    // All that the mesh's shape would give for the region that can touch it, and more, in the mesh's own order.
    const std::vector<Piece>& around(ProxyId mover, const Shape& mesh, ProxyId meshId, const Bounds& region);
    // Of a mover, or of a mesh.
    void forget(ProxyId proxy);

private:
    struct Window {
        Mat4 matrix;
        std::shared_ptr<MeshGeometry> geometry;
        Bounds covered;
        std::vector<Piece> pieces;
    };

    std::unordered_map<ProxyId, std::unordered_map<ProxyId, Window>> windows;
};

// Moves a sphere or capsule through the world, in thought only. It keeps the convex pieces around it, so that the
// many short sweeps of one move search the world once. Places are offsets from where the mover is.
class Sweeper {
public:
    using Filter = std::function<bool(const Proxy&)>;

    Sweeper(const CollisionWorld& searched, const Convex& moved, int searchedGroups, Filter filter);
    // One that keeps the triangles around it for the mover's later moves.
    Sweeper(const CollisionWorld& searched, const Convex& moved, int searchedGroups, Filter filter,
            NearbyTriangles& kept, ProxyId mover);

    // Saves later searches when the mover stays within these offsets.
    void expect(Vec3 lowestOffset, Vec3 highestOffset);

    // What it already overlaps stops it only from going deeper, and not at all when deeper than `ignoredDepth`.
    std::optional<SweepHit> sweep(Vec3 from, Vec3 motion, float ignoredDepth = infinity);
    // Each piece it overlaps by more than `slack`, with the shortest way out.
    std::vector<SweepHit> overlaps(Vec3 at, float slack);
    // A ray in the world, among the colliders it has been near.
    std::optional<SurfaceHit> raycast(const Ray& ray, float length) const;

private:
    struct Piece {
        const Proxy* proxy;
        Convex convex;
        Bounds bounds;
        // A plane between the two from the last measurement: the gap is at least `gap + dot(normal, offset)`.
        Vec3 normal;
        float gap = -infinity;
        // The last measurement, which a sweep often asks for again where an overlap test left off.
        std::optional<Separation> last;
        Vec3 lastAt;
        // Its place among the pieces of its collider, which come in the same order however many are gathered.
        int order = 0;

        float leastGapAt(Vec3 offset) const { return gap + dot(normal, offset); }
    };

    void gather(const Bounds& needed);
    void keepMeasurements();
    Separation measure(Piece& piece, Vec3 at) const;
    Separation wayOut(const Piece& piece, Vec3 at) const;
    std::optional<SweepHit> sweepAgainst(Piece& piece, Vec3 from, Vec3 motion, float limit, float ignoredDepth) const;

    const CollisionWorld& world;
    Convex mover;
    Bounds moverBounds;
    int groups;
    Filter accepts;
    Bounds gathered;
    NearbyTriangles* nearby = nullptr;
    ProxyId moverId = 0;
    std::vector<const Proxy*> neighbours;
    std::vector<Piece> pieces;
    std::vector<Piece> previous;
    mutable int measuredSinceGathering = 0;
};

} // namespace engine
