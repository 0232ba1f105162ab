/*
 * Turns the still colliders in and around one column into a Detour tile. `build` runs the stages
 * in order: gather triangles and convex shapes, rasterize them into a height field, close and
 * erode it, then trace regions, contours, polygons and heights for `pack`. Each stage reads what
 * the one before left, and one that fails or finds nothing ends the work with a tile that has no
 * data but still reports its cost.
 */
#include "engine/navigation/NavTile.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/PhysicsState.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr int cellsAcross = 48;
constexpr float cellSize = TileKey::side / cellsAcross;
constexpr float cellHeight = 0.2f;
// The one walker that the surface is made for, in cells.
constexpr int walkerRadius = 2;
// In steps of cellHeight, unlike the radius: 10 * 0.2 is 2 units of headroom, and the climb of 4
// is 0.8.
constexpr int walkerHeight = 10;
constexpr int walkerClimb = 4;
constexpr float steepestSlope = 46;
// Erosion eats walkerRadius cells in from the grid's edge, as if a wall stood there. The border
// keeps that loss outside the tile's own 48 cells.
constexpr int border = walkerRadius + 3;
constexpr int gridSide = cellsAcross + 2 * border;
constexpr int smallestIsland = 8;
constexpr float outlineError = 1.3f;
constexpr int cornersPerPolygon = 6;
constexpr float heightSampleSpacing = 6 * cellSize;
constexpr int emptyTileWork = 50;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// What stands in a tile.
struct Solids {
    std::vector<Triangle> triangles;
    // Borrowed from the physics world, so for use within one build only.
    std::vector<const Shape*> filled;
    Bounds bounds;
};

Solids gatherSolids(const Bounds& region)
{
    Solids solids;
    const auto add = [&](const Triangle& triangle) {
        solids.triangles.push_back(triangle);
        solids.bounds.add(Convex(triangle).bounds());
    };
    physics().world.searchIn(Proxy::solids, region, [&](const Proxy& proxy) {
        // An agent's own colliders would otherwise cut into the ground it stands on.
        if (!proxy.isStill || proxy.object().getAbove<NavAgent>())
            return;
        const Shape& shape = proxy.shape;
        if (shape.isConvex())
            solids.filled.push_back(&shape);
        if (shape.form().kind != Form::Kind::round)
            return shape.trianglesIn(region, add);
        // A round shape goes in as a box: size.x 0.5 and size.y 1 give one of 1 by 2 by 1.
        // `filled` keeps the round shape itself, as the box is gone after this call.
        const Vec3 size = Vec3::one * (2 * shape.form().size.x) + Vec3::up * shape.form().size.y;
        Shape box;
        box.setBox(Mat4::pose(shape.position(), shape.rotation(), size), shape.rotation());
        box.trianglesIn(region, add);
    });
    return solids;
}

// Recast knows only surfaces, and would find a room inside every large block.
void closeInteriors(rcCompactHeightfield& field, const std::vector<const Shape*>& filled)
{
    for (int index = 0; index < gridSide * gridSide; ++index) {
        const rcCompactCell& cell = field.cells[index];
        for (int span = cell.index; span < cell.index + cell.count; ++span) {
            // Half the walker's height above the span's floor, 5 * 0.2 = 1 unit up. A convex shape
            // that holds this point leaves no room to stand there.
            const Vec3 waist{field.bmin[0] + (static_cast<float>(index % gridSide) + 0.5f) * cellSize,
                             field.bmin[1] + (field.spans[span].y + walkerHeight / 2.f) * cellHeight,
                             field.bmin[2] + (static_cast<float>(index / gridSide) + 0.5f) * cellSize};
            const auto holds = [&](const Shape* shape) {
                return shape->bounds().contains(waist) && shape->overlaps(Convex(waist, 0));
            };
            if (field.areas[span] != RC_NULL_AREA && std::ranges::any_of(filled, holds))
                field.areas[span] = RC_NULL_AREA;
        }
    }
}

bool findOpenSpace(rcContext& context, const Bounds& region, const Solids& solids, rcCompactHeightfield& space)
{
    // Snapped to a multiple of cellHeight so that neighbouring tiles, built apart, measure heights
    // on the same steps: a lowest point of 0.5 gives 0.2.
    const Vec3 low = region.min.withY((std::floor(solids.bounds.min.y / cellHeight) - 1) * cellHeight);
    // Recast keeps span heights in a limited number of bits, so solids too far above the lowest
    // one are cut off.
    const Vec3 high = region.max.withY(std::min(solids.bounds.max.y + 1, low.y + RC_SPAN_MAX_HEIGHT * cellHeight));
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, gridSide, gridSide, &low.x, &high.x, cellSize, cellHeight))
        return false;
    for (const Triangle& triangle : solids.triangles) {
        // The sign is dropped so that winding doesn't matter; 46 degrees asks for a normal's y of
        // about 0.695.
        const bool walkable = std::abs(normalOf(triangle).y) >= std::cos(steepestSlope * degToRad);
        rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x,
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, walkerClimb);
    }
    // This filter can make spans walkable, so it goes before the two that take them away.
    rcFilterLowHangingWalkableObstacles(&context, walkerClimb, field);
    rcFilterLedgeSpans(&context, walkerHeight, walkerClimb, field);
    rcFilterWalkableLowHeightSpans(&context, walkerHeight, field);
    if (!rcBuildCompactHeightfield(&context, walkerHeight, walkerClimb, field, space))
        return false;
    // Before the erosion, so that the walker's radius is kept from closed interiors too.
    closeInteriors(space, solids.filled);
    return rcErodeWalkableArea(&context, walkerRadius, space);
}

void pack(TileKey key, rcPolyMesh& polygons, const rcPolyMeshDetail& heights, NavTile& tile)
{
    // A query filter passes over polygons whose flags are all zero.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.walkableHeight = walkerHeight * cellHeight;
    params.walkableRadius = walkerRadius * cellSize;
    params.walkableClimb = walkerClimb * cellHeight;
    params.tileX = key.x;
    // Detour's second tile axis runs along z here.
    params.tileY = key.z;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = cellSize;
    params.ch = cellHeight;
    unsigned char* bytes = nullptr;
    // The bytes come from Detour's allocator, hence the dtFree in NavTile::Free; on failure the
    // tile stays without data.
    if (dtCreateNavMeshData(&params, &bytes, &tile.size))
        tile.data.reset(bytes);
}

} // namespace

// Key x = 2 covers 32 to 48 before the margin. The margin equals the grid's border, so that the
// region and the height field's gridSide cells cover the same ground.
Bounds TileKey::surroundings() const
{
    constexpr float tallest = 1e6f;
    const Vec3 corner{static_cast<float>(x) * side, -tallest, static_cast<float>(z) * side};
    return grown({corner, corner + Vec3{side, 2 * tallest, side}}, border * cellSize);
}

void NavTile::Free::operator()(unsigned char* bytes) const
{
    dtFree(bytes);
}

NavTile NavTile::build(TileKey key)
{
    const Solids solids = gatherSolids(key.surroundings());
    NavTile tile{.work = emptyTileWork + countOf(solids.triangles)};
    rcContext context(false);
    const Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Checked first, because findOpenSpace takes its heights from the bounds of the triangles.
    if (solids.triangles.empty() || !findOpenSpace(context, key.surroundings(), solids, *space))
        return tile;
    tile.work += space->spanCount;

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (rcBuildRegionsMonotone(&context, *space, border, smallestIsland, cellsAcross * cellsAcross) &&
        rcBuildContours(&context, *space, outlineError, 0, *outlines) && outlines->nconts > 0 &&
        rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *space, heightSampleSpacing, 2 * cellHeight, *heights))
        pack(key, *polygons, *heights, tile);
    return tile;
}

} // namespace engine
