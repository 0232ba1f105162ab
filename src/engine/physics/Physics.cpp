/*
 * Answers the ray, sphere and overlap queries of the game from the collision world. A query brings
 * the world up to date for the groups and layers it asks about, then searches it and tests the
 * shapes found. Searches may come upon colliders in any order, so hits at equal distance are
 * settled by proxy id, which keeps answers repeatable. The plain `raycast` also remembers its
 * results in the shared physics state, and returns them for as long as nothing has changed about
 * the ray's path.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsState.h"
#include "engine/physics/Sweeper.h"
#include "engine/physics/TriggerContacts.h"

#include <bit>
#include <cmath>

namespace engine::Physics {
namespace {

int groupsFor(Triggers triggers)
{
    return triggers == Triggers::hit ? Proxy::everything : Proxy::solids;
}

// Caught up with all that a query of these groups and layers can find.
const CollisionWorld& currentWorld(Triggers triggers, LayerMask mask)
{
    physics().world.refresh(groupsFor(triggers), mask);
    return physics().world;
}

// A unit direction has a squared length of about 1, so one of zero or NaN length fails here. A NaN
// `length` fails as well, while infinity passes.
bool isUsable(const Ray& unitRay, float length)
{
    return unitRay.origin.isFinite() && unitRay.direction.lengthSquared() > 0.5f && length >= 0;
}

// Of a ray of unit direction, once the world has been refreshed for it.
template <class Visit>
void searchRay(const Ray& ray, const float& length, LayerMask mask, Triggers triggers, const Visit& visit)
{
    // What is still stale is a quiet trigger that the ray does not come near.
    physics().world.searchAlong(groupsFor(triggers), ray, length, mask, [&](const Proxy& proxy) {
        // `length` is read afresh for each proxy: once a visitor has cut it from 50 to 12, a shape
        // first met at 20 gives no hit. One at exactly 12 still does, and is left to `comesFirst`.
        if (!proxy.stale && mask.contains(proxy.object().layer()))
            if (const auto hit = proxy.shape.raycast(ray, length))
                visit(RayHit{proxy.collider, ray.at(hit->distance), hit->normal, hit->distance});
    });
}

// `visit` may shorten `length` as it goes. It is never given what is within `passed`.
template <class Visit>
void traceRay(const Ray& given, const float& length, LayerMask mask, Triggers triggers, const Visit& visit,
              const SceneObject* passed = nullptr)
{
    // With a unit direction, distances along the ray are in world units, whatever length the
    // caller's direction had.
    const Ray ray{given.origin, given.direction.normalized()};
    if (!isUsable(ray, length))
        return;
    physics().world.refresh(groupsFor(triggers), mask, ray, length, passed);
    searchRay(ray, length, mask, triggers, visit);
}

// Only for a collider that has a proxy, as one that a search has just found does: the pointer is
// not checked.
ProxyId idOf(const Ref<Collider>& collider)
{
    return CollisionWorld::proxyOf(*collider)->id;
}

// Two walls both met at distance 5, with ids 3 and 8, give the one with id 3, whichever the search
// visits first.
bool comesFirst(const RayHit& a, const RayHit& b)
{
    return a.distance != b.distance ? a.distance < b.distance : idOf(a.collider) < idOf(b.collider);
}

std::uint32_t bitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Different rays can share a hash, so a memo found by it counts only once `isSameRay` has agreed.
std::uint64_t hashOf(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint32_t word : {bitsOf(ray.origin.x), bitsOf(ray.origin.y), bitsOf(ray.origin.z),
                                     bitsOf(ray.direction.x), bitsOf(ray.direction.y), bitsOf(ray.direction.z),
                                     bitsOf(length), mask.bits, static_cast<std::uint32_t>(triggers)})
        hash = (hash ^ word) * 1099511628211ull;
    return hash;
}

// Bit for bit, so that not even the sign of a zero differs.
bool isSameRay(const RayMemo& memo, const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    const auto same = [](Vec3 a, Vec3 b) {
        return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y) && bitsOf(a.z) == bitsOf(b.z);
    };
    return same(memo.ray.origin, ray.origin) && same(memo.ray.direction, ray.direction) &&
           bitsOf(memo.length) == bitsOf(length) && memo.mask == mask && memo.triggers == triggers;
}

// A box about the ray's path up to `length`, with room to spare for the rounding of anything it might meet. None
// when that cannot be told.
std::optional<Bounds> pathOf(const Ray& unitRay, float length)
{
    // From (0, 10, 0) straight down for 5, the path ends at y = 5 and `farthest` is 10. The room
    // is then 0.1 + 0.001, and the box reaches from y = 4.899 to 10.101 and 0.101 to each side.
    Bounds path;
    path.add(unitRay.origin);
    Vec3 end = unitRay.origin;
    float farthest = 0;
    for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        // Zero times an infinite length would be NaN, and an endless ray along an axis would have
        // no path.
        if (unitRay.direction.*axis != 0)
            end.*axis += unitRay.direction.*axis * length;
        for (const float bound : {unitRay.origin.*axis, end.*axis}) {
            if (std::isnan(bound))
                return std::nullopt;
            // An infinite end is left out, or the room would be infinite too and the box of an
            // endless ray would take in the whole world.
            if (std::isfinite(bound))
                farthest = std::max(farthest, std::abs(bound));
        }
    }
    path.add(end);
    const float room = 0.1f + farthest * 1e-4f;
    return Bounds{path.min - Vec3{room, room, room}, path.max + Vec3{room, room, room}};
}

// Nothing placed anew or gone lay on the path, and what was hit is still where it was.
bool stillHolds(const RayMemo& memo)
{
    if (physics().world.mayHaveChanged(memo.heldAt, memo.path))
        return false;
    if (!memo.hit)
        return true;
    // The collider may be gone, or have another proxy by now, so both the proxy and its id are
    // checked. A miss has no collider to check and rests on the path alone.
    const Proxy* proxy = memo.hit->collider ? CollisionWorld::proxyOf(*memo.hit->collider) : nullptr;
    return proxy && proxy->id == memo.hitProxy && !proxy->stale;
}

} // namespace

// Looks for a memo of the same ray first, and otherwise searches and remembers what it found, a
// miss included. `length` is a copy that shrinks during the search.
std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    const Ray unitRay{ray.origin, ray.direction.normalized()};
    if (!isUsable(unitRay, length))
        return std::nullopt;
    PhysicsState& state = physics();
    // Has to come before the memo is looked at: `stillHolds` goes by the world's changes and stale
    // marks, which are only up to date after this.
    state.world.refresh(groupsFor(triggers), mask, unitRay, length);
    // Walkers ask the same of the ground below them, frame after frame, while they stand still.
    const std::uint64_t key = hashOf(ray, length, mask, triggers);
    const auto memo = state.rayMemos.find(key);
    if (memo != state.rayMemos.end() && isSameRay(memo->second, ray, length, mask, triggers) &&
        stillHolds(memo->second)) {
        // The result has just been shown to hold, so the next check need only consider changes
        // from here on.
        memo->second.heldAt = state.world.changeCount();
        return memo->second.hit;
    }

    std::optional<RayHit> nearest;
    // The search shortens `length`, but the memo must carry the length that was asked for, or the
    // same query would never match it.
    const float given = length;
    searchRay(unitRay, length, mask, triggers, [&](const RayHit& hit) {
        if (!nearest || comesFirst(hit, *nearest))
            nearest = hit;
        length = nearest->distance;
    });
    // After a hit the path ends there, as nothing placed behind it can alter the answer: a ray of
    // 100 that hits at 3 is only watched over those 3. A miss is watched over its full length.
    if (const auto path = pathOf(unitRay, nearest ? nearest->distance : given)) {
        // Ample for a few frames' rays; those of walkers that have moved on are let go.
        constexpr std::size_t mostMemos = 4096;
        // Clearing makes the iterator `memo` invalid, so the new entry is stored by key. That also
        // replaces an outdated memo, or that of another ray with the same hash.
        if (state.rayMemos.size() >= mostMemos)
            state.rayMemos.clear();
        state.rayMemos[key] = {.ray = ray,
                               .length = given,
                               .mask = mask,
                               .triggers = triggers,
                               .hit = nearest,
                               .hitProxy = nearest ? idOf(nearest->collider) : 0,
                               .heldAt = state.world.changeCount(),
                               .path = *path};
    } else if (memo != state.rayMemos.end()) {
        // Without a path the result could not be checked later, so nothing is kept under this key.
        state.rayMemos.erase(memo);
    }
    return nearest;
}

// Nothing is remembered here, since the answer depends on `accepts`. It is asked only about a hit
// that would become the nearest, and a refused hit leaves `length` alone, so that what lies behind
// it is still found.
std::optional<RayHit> raycast(const Ray& ray, float length, const std::function<bool(const Collider&)>& accepts,
                              LayerMask mask, Triggers triggers)
{
    std::optional<RayHit> nearest;
    traceRay(ray, length, mask, triggers, [&](const RayHit& hit) {
        if ((!nearest || comesFirst(hit, *nearest)) && accepts(*hit.collider)) {
            nearest = hit;
            length = hit.distance;
        }
    });
    return nearest;
}

std::optional<RayHit> raycastPast(const SceneObject& self, const Ray& ray, float length, LayerMask mask,
                                  Triggers triggers)
{
    std::optional<RayHit> nearest;
    traceRay(
        ray, length, mask, triggers,
        [&](const RayHit& hit) {
            // A hit within `self` does not shorten the ray, so it cannot hide what is farther on.
            if ((!nearest || comesFirst(hit, *nearest)) && !hit.object().isWithin(self)) {
                nearest = hit;
                length = hit.distance;
            }
        },
        &self);
    return nearest;
}

// The visitor leaves `length` as it is, so a near hit does not cut off the farther ones.
std::vector<RayHit> raycastAll(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    std::vector<RayHit> hits;
    traceRay(ray, length, mask, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, comesFirst);
    return hits;
}

// Triggers are searched by default, as they must be here for their objects to be asked. Solids are
// accepted without asking.
std::optional<RayHit> raycastFor(std::string_view message, const Argument& argument, const Ray& ray, float length,
                                 LayerMask mask)
{
    return raycast(
        ray, length,
        [&](const Collider& collider) { return !collider.isTrigger() || collider.object().answers(message, argument); },
        mask);
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers)
{
    return raycast({from, to - from}, distance(from, to), mask, triggers);
}

std::optional<RayHit> sphereCast(const Ray& given, float radius, float length, LayerMask mask, Triggers triggers)
{
    return sphereCast(
        given, radius, length, [](const Collider&) { return true; }, mask, triggers);
}

std::optional<RayHit> sphereCast(const Ray& given, float radius, float length,
                                 const std::function<bool(const Collider&)>& stopsAt, LayerMask mask, Triggers triggers)
{
    // Cast in stretches, each of which has only its own surroundings to look at.
    constexpr float stretch = 16;
    const Ray ray{given.origin, given.direction.normalized()};
    if (!isUsable(ray, length))
        return std::nullopt;

    const CollisionWorld& world = currentWorld(triggers, mask);
    const Convex sphere(ray.origin, radius);
    // A convex shape that the sphere overlaps at its start is passed through, but a triangle mesh
    // is not. `stopsAt` comes last, so it is not asked about what the other tests rule out.
    const auto wanted = [&](const Proxy& proxy) {
        return mask.contains(proxy.object().layer()) && !(proxy.shape.isConvex() && proxy.shape.overlaps(sphere)) &&
               stopsAt(proxy.collider);
    };
    // Growing the bounds by the radius lets the path of the sphere's centre stand for the whole
    // sphere.
    const auto spanIn = [&](const Bounds& bounds) { return clipRay(ray, length, grown(bounds, radius)); };
    // Starts inside out, so that the first span replaces both ends and the loop below does not run
    // when nothing is in the way.
    RaySpan busy{infinity, 0};
    world.search(groupsFor(triggers), spanIn, [&](const Proxy& proxy) {
        if (const auto span = spanIn(proxy.shape.bounds()); span && wanted(proxy))
            busy = {std::min(busy.enter, span->enter), std::max(busy.leave, span->leave)};
    });

    Sweeper sweeper(world, sphere, groupsFor(triggers), wanted);
    // Legs are 16 long up to a distance of 256 and a sixteenth of the distance after that, such as
    // 100 at 1600. Far out, a fixed 16 would be lost in the rounding of `gone`, and the loop would
    // not advance.
    for (float gone = busy.enter; gone < busy.leave; gone += std::max(stretch, gone / stretch)) {
        const float leg = std::min(std::max(stretch, gone / stretch), length - gone);
        // Legs are swept from near to far, so the first touch ends the cast. `share` is a fraction
        // of the leg: 32 gone and 0.25 of a leg of 16 give a distance of 36, which is how far the
        // centre has travelled.
        if (const auto touch = sweeper.sweep(ray.direction * gone, ray.direction * leg))
            return RayHit{touch->proxy->collider, touch->point, touch->normal, gone + leg * touch->share};
    }
    return std::nullopt;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers)
{
    const Convex sphere(center, radius);
    std::vector<Ref<Collider>> found;
    // The search goes by the sphere's bounding box, so each shape found is still tested against
    // the sphere itself.
    currentWorld(triggers, mask).searchIn(groupsFor(triggers), sphere.bounds(), [&](const Proxy& proxy) {
        if (mask.contains(proxy.object().layer()) && proxy.shape.overlaps(sphere))
            found.emplace_back(proxy.collider);
    });
    std::ranges::sort(found, {}, idOf);
    return found;
}

// Refreshes without limiting groups or layers, as the two may be in any. A collider without a
// proxy meets nothing.
bool triggersMeet(const Collider& a, const Collider& b)
{
    physics().world.refresh();
    const Proxy* one = CollisionWorld::proxyOf(a);
    const Proxy* other = CollisionWorld::proxyOf(b);
    return one && other && TriggerContacts::meet(*one, *other);
}

void ignorePair(Collider& a, Collider& b, bool ignore)
{
    CollisionWorld::ignorePair(a, b, ignore);
}

} // namespace engine::Physics
