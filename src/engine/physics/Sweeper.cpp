#include "engine/physics/Sweeper.h"

#include <cstring>

namespace engine {
namespace {

// A motion that would go no deeper than this passes, so that the seams of a floor or wall catch nothing.
constexpr float graze = 5e-4f;
constexpr float closeEnough = 1e-4f;
constexpr int mostAdvances = 24;
// How far beyond what a mover needs its kept triangles reach.
constexpr float keptReach = 0.5f;

bool sameMatrix(const Mat4& a, const Mat4& b)
{
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

} // namespace

// A triangle left out here lies wholly outside the region, and so outside every region that a sweep or an overlap
// within it looks at: there it would have been passed over. What is kept is a search of a larger region, and such a
// search visits the triangles it shares with a smaller one in the same order.
const std::vector<NearbyTriangles::Piece>& NearbyTriangles::around(ProxyId mover, const Shape& mesh, ProxyId meshId,
                                                                   const Bounds& region)
{
    Window& window = windows[mover][meshId];
    if (!encloses(window.covered, region) || window.geometry != mesh.form().geometry ||
        !sameMatrix(window.matrix, mesh.matrix())) {
        window.covered = grown(region, keptReach);
        window.matrix = mesh.matrix();
        window.geometry = mesh.form().geometry;
        window.pieces.clear();
        mesh.trianglesIn(window.covered, [&](const Triangle& triangle) {
            window.pieces.push_back({triangle, Convex(triangle).bounds()});
        });
    }
    return window.pieces;
}

void NearbyTriangles::forget(ProxyId proxy)
{
    windows.erase(proxy);
    for (auto& [mover, meshes] : windows)
        meshes.erase(proxy);
}

Sweeper::Sweeper(const CollisionWorld& searched, const Convex& moved, int searchedGroups, Filter filter)
    : world(searched), mover(moved), moverBounds(moved.bounds()), groups(searchedGroups), accepts(std::move(filter))
{
    pieces.reserve(16);
    neighbours.reserve(8);
}

Sweeper::Sweeper(const CollisionWorld& searched, const Convex& moved, int searchedGroups, Filter filter,
                 NearbyTriangles& kept, ProxyId mover)
    : Sweeper(searched, moved, searchedGroups, std::move(filter))
{
    nearby = &kept;
    moverId = mover;
}

void Sweeper::expect(Vec3 lowestOffset, Vec3 highestOffset)
{
    gather(swept(moverBounds, lowestOffset, highestOffset));
}

void Sweeper::gather(const Bounds& needed)
{
    constexpr float spare = 0.05f;
    if (encloses(gathered, needed))
        return;
    gathered = grown(needed, spare);
    neighbours.clear();
    world.searchIn(groups, gathered, [&](const Proxy& proxy) {
        if (accepts(proxy))
            neighbours.push_back(&proxy);
    });
    std::ranges::sort(neighbours, {}, &Proxy::id);

    // Only what has been measured since is worth keeping.
    const bool keeps = std::exchange(measuredSinceGathering, 0) > 0;
    if (keeps) {
        std::swap(previous, pieces);
        pieces.reserve(previous.size());
    }
    pieces.clear();
    for (const Proxy* proxy : neighbours) {
        const Shape& shape = proxy->shape;
        int order = 0;
        if (!nearby || shape.isConvex()) {
            shape.piecesIn(gathered, [&](const Convex& piece) {
                pieces.push_back({.proxy = proxy, .convex = piece, .bounds = piece.bounds(), .order = order++});
            });
            continue;
        }
        if (!gathered.overlaps(shape.bounds()))
            continue;
        for (const NearbyTriangles::Piece& piece : nearby->around(moverId, shape, proxy->id, gathered)) {
            if (piece.bounds.overlaps(gathered))
                pieces.push_back(
                    {.proxy = proxy, .convex = Convex(piece.triangle), .bounds = piece.bounds, .order = order});
            ++order;
        }
    }
    if (keeps)
        keepMeasurements();
}

// The world stands still while a sweeper lives, so a piece measured before it was gathered again measures the same.
void Sweeper::keepMeasurements()
{
    const auto before = [](const Piece& a, const Piece& b) {
        return std::pair(a.proxy->id, a.order) < std::pair(b.proxy->id, b.order);
    };
    const auto same = [](const Piece& a, const Piece& b) {
        const auto one = a.convex.points();
        const auto other = b.convex.points();
        return a.proxy == b.proxy && a.order == b.order && a.convex.radius == b.convex.radius &&
               one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
    };
    auto old = previous.begin();
    for (Piece& piece : pieces) {
        old = std::find_if_not(old, previous.end(), [&](const Piece& earlier) { return before(earlier, piece); });
        if (old == previous.end())
            break;
        if (old->last && same(*old, piece)) {
            piece.last = old->last;
            piece.lastAt = old->lastAt;
        }
    }
}

Separation Sweeper::measure(Piece& piece, Vec3 at) const
{
    const bool again = piece.last && std::memcmp(&piece.lastAt, &at, sizeof at) == 0;
    const Separation found = again ? *piece.last : separation(mover, piece.convex, at);
    ++measuredSinceGathering;
    piece.last = found;
    piece.lastAt = at;
    if (found.coresMeet())
        return wayOut(piece, at);
    piece.normal = found.normal;
    piece.gap = found.gap - dot(found.normal, at);
    return found;
}

// For a mover whose very core is in the piece.
Separation Sweeper::wayOut(const Piece& piece, Vec3 at) const
{
    const Vec3 low = mover.points().front() + at;
    const Vec3 high = mover.points().back() + at;
    Separation best{.gap = -infinity};
    const auto consider = [&](Vec3 normal, Vec3 onSurface) {
        const float gap = std::min(dot(low - onSurface, normal), dot(high - onSurface, normal)) - mover.radius;
        if (normal != Vec3::zero && gap > best.gap)
            best = {gap, normal, low - normal * dot(low - onSurface, normal)};
    };

    const auto points = piece.convex.points();
    if (!piece.proxy->shape.isConvex()) {
        // Judged from high up, so that whatever is sunk to its waist in the ground comes out on top.
        const Vec3 normal = normalOf({points[0], points[1], points[2]});
        consider(normal * sign(dot(lerp(low, high, 0.9f) - points[0], normal)), points[0]);
    } else {
        piece.proxy->shape.trianglesIn(piece.bounds, [&](const Triangle& face) { consider(normalOf(face), face[0]); });
    }
    if (best.coresMeet())
        return {-mover.radius - piece.convex.radius, Vec3::right, low};
    return best;
}

// The gap is a convex function of the way gone, so stepping to where its tangent reaches zero never goes too far.
std::optional<SweepHit> Sweeper::sweepAgainst(Piece& piece, Vec3 from, Vec3 motion, float limit,
                                              float ignoredDepth) const
{
    const float parallel = motion.length() * 1e-4f;
    float share = 0;
    for (int advance = 0;; ++advance) {
        const Separation found = measure(piece, from + motion * share);
        const float approach = -dot(found.normal, motion);
        if (approach <= parallel || found.gap - approach * (1 - share) > -graze)
            return std::nullopt;
        if (advance == 0 && found.gap < -ignoredDepth)
            return std::nullopt;
        if (found.gap < closeEnough || advance == mostAdvances)
            return SweepHit{piece.proxy, found.point, found.normal, share};
        share += found.gap / approach;
        if (share >= limit)
            return std::nullopt;
    }
}

std::optional<SweepHit> Sweeper::sweep(Vec3 from, Vec3 motion, float ignoredDepth)
{
    const Bounds region = swept(moverBounds, from, from + motion);
    gather(region);
    std::optional<SweepHit> first;
    for (Piece& piece : pieces) {
        const float limit = first ? first->share : 1;
        if (limit == 0)
            break;
        if (std::min(piece.leastGapAt(from), piece.leastGapAt(from + motion * limit)) > -graze ||
            !piece.bounds.overlaps(region))
            continue;
        if (const auto touch = sweepAgainst(piece, from, motion, limit, ignoredDepth))
            first = touch;
    }
    return first;
}

std::vector<SweepHit> Sweeper::overlaps(Vec3 at, float slack)
{
    const Bounds region = swept(moverBounds, at, at);
    gather(region);
    std::vector<SweepHit> found;
    for (Piece& piece : pieces)
        if (piece.leastGapAt(at) < -slack && piece.bounds.overlaps(region))
            if (const Separation apart = measure(piece, at); apart.gap < -slack)
                found.push_back({piece.proxy, apart.point, apart.normal, 0, -apart.gap});
    return found;
}

std::optional<SurfaceHit> Sweeper::raycast(const Ray& ray, float length) const
{
    std::optional<SurfaceHit> nearest;
    for (const Proxy* proxy : neighbours)
        if (const auto hit = proxy->shape.raycast(ray, nearest ? nearest->distance : length))
            nearest = hit;
    return nearest;
}

} // namespace engine
