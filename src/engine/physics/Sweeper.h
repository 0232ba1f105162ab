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

// Moves a sphere or capsule through the world, in thought only. It keeps the convex pieces around it, so that the
// many short sweeps of one move search the world once. Places are offsets from where the mover is.
class Sweeper {
public:
    using Filter = std::function<bool(const Proxy&)>;

    Sweeper(const CollisionWorld& searched, const Convex& moved, int searchedGroups, Filter filter);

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

        float leastGapAt(Vec3 offset) const { return gap + dot(normal, offset); }
    };

    void gather(const Bounds& needed);
    Separation measure(Piece& piece, Vec3 at) const;
    Separation wayOut(const Piece& piece, Vec3 at) const;
    std::optional<SweepHit> sweepAgainst(Piece& piece, Vec3 from, Vec3 motion, float limit, float ignoredDepth) const;

    const CollisionWorld& world;
    Convex mover;
    Bounds moverBounds;
    int groups;
    Filter accepts;
    Bounds gathered;
    std::vector<const Proxy*> neighbours;
    std::vector<Piece> pieces;
};

} // namespace engine
