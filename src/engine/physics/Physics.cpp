#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsState.h"
#include "engine/physics/Sweeper.h"
#include "engine/physics/TriggerContacts.h"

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

bool isUsable(const Ray& unitRay, float length)
{
    return unitRay.origin.isFinite() && unitRay.direction.lengthSquared() > 0.5f && length >= 0;
}

// `visit` may shorten `length` as it goes. It is never given what is within `passed`.
template <class Visit>
void traceRay(const Ray& given, const float& length, LayerMask mask, Triggers triggers, const Visit& visit,
              const SceneObject* passed = nullptr)
{
    const Ray ray{given.origin, given.direction.normalized()};
    if (!isUsable(ray, length))
        return;
    CollisionWorld& world = physics().world;
    world.refresh(groupsFor(triggers), mask, ray, length, passed);
    // What is still stale is a quiet trigger that the ray does not come near.
    world.searchAlong(groupsFor(triggers), ray, length, mask, [&](const Proxy& proxy) {
        if (!proxy.stale && mask.contains(proxy.object().layer()))
            if (const auto hit = proxy.shape.raycast(ray, length))
                visit(RayHit{proxy.collider, ray.at(hit->distance), hit->normal, hit->distance});
    });
}

ProxyId idOf(const Ref<Collider>& collider)
{
    return CollisionWorld::proxyOf(*collider)->id;
}

bool comesFirst(const RayHit& a, const RayHit& b)
{
    return a.distance != b.distance ? a.distance < b.distance : idOf(a.collider) < idOf(b.collider);
}

} // namespace

std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    std::optional<RayHit> nearest;
    traceRay(ray, length, mask, triggers, [&](const RayHit& hit) {
        if (!nearest || comesFirst(hit, *nearest))
            nearest = hit;
        length = nearest->distance;
    });
    return nearest;
}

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
            if ((!nearest || comesFirst(hit, *nearest)) && !hit.object().isWithin(self)) {
                nearest = hit;
                length = hit.distance;
            }
        },
        &self);
    return nearest;
}

std::vector<RayHit> raycastAll(const Ray& ray, float length, LayerMask mask, Triggers triggers)
{
    std::vector<RayHit> hits;
    traceRay(ray, length, mask, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, comesFirst);
    return hits;
}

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
    const auto wanted = [&](const Proxy& proxy) {
        return mask.contains(proxy.object().layer()) && !(proxy.shape.isConvex() && proxy.shape.overlaps(sphere)) &&
               stopsAt(proxy.collider);
    };
    const auto spanIn = [&](const Bounds& bounds) { return clipRay(ray, length, grown(bounds, radius)); };
    RaySpan busy{infinity, 0};
    world.search(groupsFor(triggers), spanIn, [&](const Proxy& proxy) {
        if (const auto span = spanIn(proxy.shape.bounds()); span && wanted(proxy))
            busy = {std::min(busy.enter, span->enter), std::max(busy.leave, span->leave)};
    });

    Sweeper sweeper(world, sphere, groupsFor(triggers), wanted);
    for (float gone = busy.enter; gone < busy.leave; gone += std::max(stretch, gone / stretch)) {
        const float leg = std::min(std::max(stretch, gone / stretch), length - gone);
        if (const auto touch = sweeper.sweep(ray.direction * gone, ray.direction * leg))
            return RayHit{touch->proxy->collider, touch->point, touch->normal, gone + leg * touch->share};
    }
    return std::nullopt;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers)
{
    const Convex sphere(center, radius);
    std::vector<Ref<Collider>> found;
    currentWorld(triggers, mask).searchIn(groupsFor(triggers), sphere.bounds(), [&](const Proxy& proxy) {
        if (mask.contains(proxy.object().layer()) && proxy.shape.overlaps(sphere))
            found.emplace_back(proxy.collider);
    });
    std::ranges::sort(found, {}, idOf);
    return found;
}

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
