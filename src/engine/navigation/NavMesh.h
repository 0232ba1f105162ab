#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavTile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>

namespace engine {

// The walkable surface, as far as anybody has asked for it. Building draws on an allowance of work that each frame
// tops up, so no frame stalls and every run is the same; a query that exhausts it makes do with the tiles there are.
class NavMesh {
public:
    NavMesh();

    void beginFrame();
    // Builds a tile around the point ahead of need, if there is work to spare.
    void prepareAround(Vec3 point);

    NavPath findPath(Vec3 from, Vec3 to);
    std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);

    // Changes whenever a tile comes or goes.
    int revision() const { return changes; }
    // Whether answers may be falling short for lack of tiles.
    bool isBehind() const { return allowance <= 0; }

private:
    struct Tile {
        NavTile built;
        dtTileRef ref = 0;
        std::int64_t usedAt = 0;
    };

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    using Tiles = std::map<TileKey, Tile>;

    void dropOutdatedTiles();
    Tiles::iterator drop(Tiles::iterator tile);
    void require(TileKey key);
    void requireAround(Vec3 point, float reach);
    void requireAlong(Vec3 from, Vec3 to, float reach);
    std::optional<Spot> locate(Vec3 point, Vec3 reach) const;
    bool isStraightWalk(Vec3 from, Vec3 to) const;
    std::vector<Vec3> withShortcuts(std::span<const Vec3> corners) const;
    NavPath search(Vec3 from, Vec3 to) const;

    // Before the mesh, which refers to their data.
    Tiles tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter anywhere;
    int allowance;
    int changes = 0;
};

// The still ground just above or below a point, which the mesh follows only roughly; without any, the point itself.
Vec3 ontoGround(Vec3 point);

// What the running engine's navigation consists of.
struct NavigationState {
    NavMesh mesh;
    // Switched off or not, in the order they were created.
    std::vector<Ref<NavAgent>> agents;
};

NavigationState& navigation();

} // namespace engine
