/*
 * Keeps a tiled navigation mesh that is built on demand and answers path and nearest point
 * queries. Each query first drops tiles whose surroundings changed, then requires the tiles it
 * needs, and searches whatever exists. Building draws on an allowance refilled by beginFrame, so
 * an answer may be partial until later frames catch up. Each tile built or dropped raises the
 * change count, which tells findPath whether another search is worthwhile.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsState.h"

namespace engine {
namespace {

// A tile of open ground is about 3,400 units of work.
constexpr int workPerFrame = 2000;
// Refilling this from zero takes 12 frames; it pays for about seven tiles of open ground.
constexpr int mostWorkAtOnce = 24000;
constexpr int mostTiles = 1024;
constexpr int mostPolygonsPerTile = 4096;
constexpr int mostSearchNodes = 4096;
constexpr int longestPath = 512;
// A path to somewhere further off is partial, and grows as it is followed.
constexpr float furthestLook = 160;
// How far to each side of the straight line a way round is sought, in turn.
constexpr float detours[] = {2, 16, 40};
// How far from the surface the ends of a path may be.
constexpr Vec3 endReach{3, 6, 3};

} // namespace

Vec3 ontoGround(Vec3 point)
{
    constexpr float reach = 1.5f;
    const Ray ray{point + Vec3::up * reach, Vec3::down};
    float nearest = infinity;
    // The box runs from the lower end of the ray to its origin. Still colliders that belong to an
    // agent are passed over, so a path does not climb onto one.
    physics().world.searchIn(Proxy::solids, {ray.at(2 * reach), ray.origin}, [&](const Proxy& proxy) {
        if (const auto hit = proxy.isStill ? proxy.shape.raycast(ray, 2 * reach) : std::nullopt)
            if (hit->distance < nearest && !proxy.object().getAbove<NavAgent>())
                nearest = hit->distance;
    });
    return nearest < infinity ? ray.at(nearest) : point;
}

NavMesh::NavMesh() : allowance(mostWorkAtOnce)
{
    const dtNavMeshParams params{{0, 0, 0}, TileKey::side, TileKey::side, mostTiles, mostPolygonsPerTile};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, mostSearchNodes)))
        throw std::runtime_error("cannot set up the navigation mesh");
}

void NavMesh::beginFrame()
{
    // The allowance can be below zero, since a tile is paid for after it is built: 1,000 less
    // 3,400 leaves -2,400, and two frames bring it to 1,600.
    allowance = std::min(allowance + workPerFrame, mostWorkAtOnce);
    dropOutdatedTiles();
}

void NavMesh::dropOutdatedTiles()
{
    physics().world.refresh();
    // Compares surroundings rather than the tile alone, because colliders just outside it can
    // shape it too.
    for (const Bounds& change : physics().world.takeStillChanges())
        for (auto tile = tiles.begin(); tile != tiles.end();)
            tile = tile->first.surroundings().overlaps(change) ? drop(tile) : std::next(tile);
}

NavMesh::Tiles::iterator NavMesh::drop(Tiles::iterator tile)
{
    // The mesh must let go before the erase, because the tile's data belongs to the map entry.
    if (tile->second.ref)
        mesh.removeTile(tile->second.ref, nullptr, nullptr);
    ++changes;
    return tiles.erase(tile);
}

void NavMesh::require(TileKey key)
{
    if (const auto known = tiles.find(key); known != tiles.end()) {
        known->second.usedAt = Time::frame();
        return;
    }
    if (isBehind())
        return;
    // A full map gives up the tile that has gone unused the longest.
    if (countOf(tiles) == mostTiles)
        drop(std::ranges::min_element(tiles, {}, [](const auto& tile) { return tile.second.usedAt; }));

    // A tile without any surface is stored as well, with a ref of 0, so that it is not built again
    // at every query.
    Tile& tile = tiles[key] = {NavTile::build(key), 0, Time::frame()};
    if (tile.built.data)
        mesh.addTile(tile.built.data.get(), tile.built.size, 0, 0, &tile.ref);
    allowance -= tile.built.work;
    ++changes;
}

void NavMesh::requireAround(Vec3 point, float reach)
{
    // The tile under the point comes first, in case the allowance runs out. Meeting it again in
    // the loop just renews its frame.
    require(TileKey::at(point));
    const TileKey low = TileKey::at(point - Vec3::one * reach);
    const TileKey high = TileKey::at(point + Vec3::one * reach);
    for (int x = low.x; x <= high.x; ++x)
        for (int z = low.z; z <= high.z; ++z)
            require({x, z});
}

void NavMesh::requireAlong(Vec3 from, Vec3 to, float reach)
{
    const Vec3 way = clampLength((to - from).flat(), furthestLook);
    // Stops lie at most one reach apart: 50 units with a reach of 16 give 4 steps of 12.5. At
    // least one step avoids dividing by zero when both ends coincide.
    const int stops = std::max(ceilToInt(way.length() / reach), 1);
    for (int i = 0; i <= stops; ++i)
        requireAround(from + way * (static_cast<float>(i) / static_cast<float>(stops)), reach);
}

void NavMesh::prepareAround(Vec3 point)
{
    const TileKey center = TileKey::at(point);
    // Starts with the centre tile. Work ahead of need waits for a full allowance, and stops at
    // half the tiles, so it does not push out those in use.
    for (const int x : {0, -1, 1})
        for (const int z : {0, -1, 1})
            if (allowance == mostWorkAtOnce && countOf(tiles) < mostTiles / 2)
                require({center.x + x, center.z + z});
}

std::optional<NavMesh::Spot> NavMesh::locate(Vec3 point, Vec3 reach) const
{
    Spot spot;
    query.findNearestPoly(&point.x, &reach.x, &anywhere, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float maxDistance)
{
    constexpr float heightError = 0.5f;
    if (!point.isFinite())
        return std::nullopt;
    dropOutdatedTiles();
    const float reach = clamp(maxDistance, 0, furthestLook / 2);
    requireAround(point, reach);
    // The mesh only roughly follows the colliders' height, so the search reaches a little further
    // up and down. The true distance is checked after ontoGround.
    const auto spot = locate(point, {reach, reach + heightError, reach});
    if (!spot)
        return std::nullopt;
    const Vec3 found = ontoGround(spot->point);
    return distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to)
{
    NavPath path;
    if (!from.isFinite() || !to.isFinite())
        return path;
    dropOutdatedTiles();
    for (const float detour : detours) {
        const int before = changes;
        requireAlong(from, to, detour);
        // Searches once in any case, then again only if the wider strip changed the tiles. A
        // complete path needs no more tiles, and an invalid one ends the loop too.
        if (detour == detours[0] || changes != before)
            path = search(from, to);
        if (path.status != NavPath::Status::partial)
            break;
    }
    for (Vec3& corner : path.corners)
        corner = ontoGround(corner);
    return path;
}

bool NavMesh::isStraightWalk(Vec3 from, Vec3 to) const
{
    // Corners lie on the very edge of the surface, so the line is taken a little short at both ends.
    constexpr float inset = 0.05f;
    constexpr Vec3 reach{inset, 1, inset};
    const auto start = locate(moveTowards(from, to, inset), reach);
    const auto end = locate(moveTowards(to, from, inset), reach);
    if (!start || !end)
        return false;
    std::array<dtPolyRef, longestPath> crossed;
    int count = 0;
    float share = 0;
    Vec3 wall;
    query.raycast(start->polygon, &start->point.x, &end->point.x, &anywhere, &share, &wall.x, crossed.data(), &count,
                  longestPath);
    // The ray runs on the map and ignores height, so it could end on another floor; the last
    // polygon crossed must be the one at the far end.
    return share >= 1 && count > 0 && crossed[static_cast<std::size_t>(count - 1)] == end->polygon;
}

// The search goes from polygon to polygon, and so bends at the corners of tiles even in open country.
std::vector<Vec3> NavMesh::withShortcuts(std::span<const Vec3> corners) const
{
    constexpr std::size_t mostSkipped = 8;
    std::vector<Vec3> kept{corners.front()};
    for (std::size_t at = 0; at + 1 < corners.size();) {
        // Tries the furthest corner first and works back. The very next corner is taken untested,
        // since the path already leads there, so each round moves on. There must be at least one
        // corner.
        std::size_t next = std::min(at + 1 + mostSkipped, corners.size() - 1);
        while (next > at + 1 && !isStraightWalk(corners[at], corners[next]))
            --next;
        kept.push_back(corners[at = next]);
    }
    return kept;
}

// A goal that is off the surface is approached as far as the surface goes.
NavPath NavMesh::search(Vec3 from, Vec3 to) const
{
    const auto start = locate(from, endReach);
    if (!start)
        return {};
    auto goal = locate(to, endReach);
    const bool goalOnSurface = goal.has_value();
    // Draws the goal back towards the start in eighths. For one 400 units away, the tries lie at
    // 160, 140, 120 and so on down to 20. If none finds surface, the start itself becomes the
    // goal.
    for (float share = 1; !goal && share > 0; share -= 0.125f)
        goal = locate(from + clampLength(to - from, furthestLook) * share, Vec3{1, 2, 1} * TileKey::side);
    goal = goal.value_or(*start);

    std::array<dtPolyRef, longestPath> polygons;
    int count = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &anywhere, polygons.data(), &count,
                   longestPath);
    if (count == 0)
        return {};
    // When the goal cannot be reached, the search still returns a way to the nearest polygon it
    // found, so the last polygon shows whether it arrived.
    const bool arrives = polygons[static_cast<std::size_t>(count - 1)] == goal->polygon;

    std::array<Vec3, longestPath> corners;
    int cornerCount = 0;
    // Corners are written as plain triples of floats, so Vec3 must hold exactly x, y and z.
    query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                           &cornerCount, longestPath);
    if (cornerCount == 0)
        return {};
    return {arrives && goalOnSurface ? NavPath::Status::complete : NavPath::Status::partial,
            withShortcuts({corners.begin(), corners.begin() + cornerCount})};
}

NavPath Navigation::findPath(Vec3 from, Vec3 to)
{
    return navigation().mesh.findPath(from, to);
}

std::optional<Vec3> Navigation::nearestPoint(Vec3 point, float maxDistance)
{
    return navigation().mesh.nearestPoint(point, maxDistance);
}

} // namespace engine
