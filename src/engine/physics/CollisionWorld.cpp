/*
 * Keeps a proxy for each enabled collider and files it by group and layer in trees that find it by
 * its bounds. Work is put off: markStale only lists a proxy, and a later refresh lays out its
 * shape, files it anew and records where it was and is. So a query must refresh before it
 * searches. Triggers without contacts wait on lists of their own, by layer, until a refresh asks
 * for them. Beside this it tracks which solids have come to rest.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

#include <bit>

namespace engine {
namespace {

// Game seconds.
constexpr double restUntilStill = 1;

// A collider on a kinematic body can be still; one on a dynamic body cannot.
bool canBeStill(const Proxy& proxy)
{
    return !proxy.isTrigger() && !proxy.isDynamic && !proxy.isController && !proxy.shape.isEmpty();
}

// What sits beneath a controller travels with it, so it does not count as still even while at
// rest.
bool isCarried(const Proxy& proxy)
{
    return static_cast<bool>(proxy.object().getAbove<CharacterController>());
}

} // namespace

CollisionWorld::CollisionWorld()
{
    // A faulty project file is logged and does not stop construction. The pairs read before the
    // fault stay in force.
    try {
        readPassThrough();
    } catch (const ContentError& error) {
        Log::fault("{}", error.what());
    }
}

void CollisionWorld::readPassThrough()
{
    const Node project = Content::optionalFile("project");
    for (const auto& [name, others] : project["passThrough"].entries()) {
        for (const Node& other : others.items()) {
            const int a = readLayer(name);
            const int b = readLayer(other);
            // Entered both ways, so that blocks may look from either side: for layers 2 and 5, the
            // mask of 2 gains bit 5 and that of 5 gains bit 2.
            passThrough[static_cast<std::size_t>(a)].bits |= LayerMask::only(b).bits;
            passThrough[static_cast<std::size_t>(b)].bits |= LayerMask::only(a).bits;
        }
    }
}

void CollisionWorld::add(Collider& collider)
{
    // Ids count upwards and are not handed out again on removal, so an old id in a contact finds
    // nothing instead of a newer collider.
    const ProxyId id = ++lastId;
    const bool isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.proxy = &proxies.emplace(id, Proxy{collider, id, isController}).first->second;
    markStale(*collider.proxy);
}

void CollisionWorld::remove(Collider& collider)
{
    // Cleared first: find answers through this pointer, so the id already finds nothing while the
    // rest is undone.
    Proxy& proxy = *std::exchange(collider.proxy, nullptr);
    noteChange(proxy.shape.bounds(), {});
    leaving(proxy);
    setStill(proxy, false, proxy.shape.bounds());
    // The layer it was filed under, not the object's present one, which may have changed since;
    // otherwise the tree's counts per layer would drift.
    if (proxy.leaf)
        treeOf(proxy).remove(proxy.leaf, proxy.filedLayer);
    if (proxy.rayLeaf)
        proxy.rayTree->remove(proxy.rayLeaf, proxy.filedLayer);
    // These lists hold plain pointers and must be rid of it before it is erased. The ordinary list
    // holds ids, which may outlive their proxy.
    if (proxy.listedQuietly)
        for (std::vector<Proxy*>& waiting : staleQuiet)
            std::erase(waiting, &proxy);
    restless.erase(proxy.id);
    // The id is copied because it lies inside the very element that is erased.
    proxies.erase(ProxyId{proxy.id});
}

// Judged by how it was filed last: one that has only now become quiet is placed the ordinary way once.
bool CollisionWorld::isQuiet(const Proxy& proxy)
{
    return proxy.group == Proxy::quiet && proxy.collider.isTrigger() && !proxy.collider.hasContacts();
}

void CollisionWorld::markStale(Proxy& proxy)
{
    const bool wasStale = std::exchange(proxy.stale, true);
    if (!isQuiet(proxy)) {
        // One that waited on a quiet list and is quiet no longer must join the ordinary list as
        // well, or refreshes that leave out quiet ones would pass it by.
        if (!wasStale || proxy.waitsQuietly)
            staleProxies.push_back(proxy.id);
        proxy.waitsQuietly = false;
        return;
    }
    // Its pose or shape has changed since the ball was worked out. A layer that changed while it waited puts it on
    // that layer's list too.
    proxy.ballKnown = false;
    const int layer = proxy.object().layer();
    // One that is stale but does not wait quietly is on the ordinary list, which every refresh
    // works through, so it needs no second entry.
    if (!wasStale || (proxy.waitsQuietly && proxy.quietLayer != layer)) {
        staleQuiet[static_cast<std::size_t>(layer)].push_back(&proxy);
        proxy.waitsQuietly = proxy.listedQuietly = true;
        proxy.quietLayer = layer;
    }
}

void CollisionWorld::addBody(RigidBody& body)
{
    bodies[&body.object()] = body;
    markStaleBelow(body.object());
}

void CollisionWorld::removeBody(RigidBody& body)
{
    bodies.erase(&body.object());
    markStaleBelow(body.object());
}

// A body that comes or goes changes whose colliders these are, whether they are dynamic and which
// group they belong in. Placing works all that out, so marking them is enough.
void CollisionWorld::markStaleBelow(SceneObject& object)
{
    for (const Ref<Collider>& collider : object.getAllBelow<Collider>())
        collider->reshape();
}

void CollisionWorld::refresh()
{
    // The mask names no layer, so quiet triggers go on waiting.
    refresh(Proxy::solids | Proxy::triggers, LayerMask{0});
}

void CollisionWorld::refresh(int groups, LayerMask mask)
{
    // Asked before placing, which empties the list.
    bool placedAny = !staleProxies.empty();
    placeStale(staleProxies);
    if (groups & Proxy::quiet)
        for (std::size_t layer = 0; layer < staleQuiet.size(); ++layer)
            if (!staleQuiet[layer].empty() && mask.contains(static_cast<int>(layer))) {
                placeStale(staleQuiet[layer]);
                placedAny = true;
            }
    if (placedAny)
        balance();
}

// Spares the quiet triggers that the ray cannot meet: they stay stale and listed until some query
// needs them. Those within `passed` stay waiting too.
void CollisionWorld::refresh(int groups, LayerMask mask, const Ray& ray, float length, const SceneObject* passed)
{
    bool placedAny = !staleProxies.empty();
    placeStale(staleProxies);
    if (groups & Proxy::quiet)
        for (std::size_t layer = 0; layer < staleQuiet.size(); ++layer)
            if (!staleQuiet[layer].empty() && mask.contains(static_cast<int>(layer)))
                std::erase_if(staleQuiet[layer], [&](Proxy* proxy) {
                    // Already placed by way of another list; this entry is left over.
                    if (!proxy->stale)
                        return true;
                    if (!proxy->ballKnown)
                        holdInBall(*proxy);
                    const Vec3 off = proxy->ballCenter - ray.origin;
                    // From the nearest point of the ray's stretch to the ball's centre, for a
                    // direction of length 1. From the origin along x with length 10, a centre at
                    // (4, 3, 0) leaves a gap of 3, so a ball of reach 2 is missed. An infinite
                    // reach is not missed by any ray.
                    const Vec3 gap = off - ray.direction * std::clamp(dot(off, ray.direction), 0.f, length);
                    if (gap.lengthSquared() > proxy->ballReach * proxy->ballReach ||
                        (passed && proxy->object().isWithin(*passed)))
                        return false;
                    place(*proxy);
                    placedAny = true;
                    return true;
                });
    if (placedAny)
        balance();
}

// A tree is rebuilt only when its newcomers exceed 32 plus a quarter of its leaves, such as 133
// among 400, so asking after each placement costs little.
void CollisionWorld::balance()
{
    for (BoundsTree& tree : trees)
        tree.balance();
    for (BoundsTree& tree : seenTriggers)
        tree.balance();
}

// A proxy may be on more than one list; it is placed once.
void CollisionWorld::placeStale(std::vector<ProxyId>& ids)
{
    // An id whose collider has been removed finds nothing and is passed over.
    for (const ProxyId id : ids)
        if (Proxy* proxy = find(id); proxy && proxy->stale)
            place(*proxy);
    ids.clear();
}

void CollisionWorld::placeStale(std::vector<Proxy*>& waiting)
{
    for (Proxy* proxy : waiting)
        if (proxy->stale)
            place(*proxy);
    waiting.clear();
}

// A ball about its object's origin that holds the collider where it is now, which a ray that stays out of it cannot
// meet. The columns' lengths together bound how far the object's matrix can stretch a point.
void CollisionWorld::holdInBall(Proxy& proxy)
{
    const Mat4& matrix = proxy.object().matrix();
    // Scales of 1, 2 and 2 give 3, more than the true stretch of 2 but quick to work out. A
    // centred sphere of radius 0.5 then gets a reach of 3 * 0.5 * 1.001 + 0.05, about 1.55.
    const float stretch = std::sqrt(matrix.column(0).lengthSquared() + matrix.column(1).lengthSquared() +
                                    matrix.column(2).lengthSquared());
    proxy.ballReach = stretch * proxy.collider.reachFromOrigin() * 1.001f + 0.05f;
    proxy.ballCenter = matrix.column(3);
    proxy.ballKnown = true;
}

void CollisionWorld::place(Proxy& proxy)
{
    // Copied, because layOut overwrites the shape, and the notes at the end need the place it
    // left.
    const Bounds before = proxy.shape.bounds();
    // A controller is filed as solid even with its trigger flag set.
    const bool trigger = proxy.collider.isTrigger() && !proxy.isController;
    const Ref<RigidBody> bodyBefore = proxy.body;
    const Proxy::Group groupBefore = proxy.group;
    lastShape = proxy.shape;
    proxy.stale = false;
    proxy.waitsQuietly = false;
    // The order matters: the body decides whether the proxy is dynamic, that decides whether its
    // shape must be convex, and filing needs the finished shape's bounds.
    proxy.body = bodyAbove(proxy.object());
    proxy.isDynamic = proxy.body && !proxy.body->isKinematic() && !trigger && !proxy.isController;
    proxy.collider.layOut(proxy.shape, trigger || proxy.isDynamic);
    const Proxy::Group triggerGroup = proxy.collider.hasContacts() ? Proxy::triggers : Proxy::quiet;
    // A solid on any body, kinematic ones included, is an actor; scenery is what has neither a
    // body nor a controller.
    file(proxy, trigger ? triggerGroup : proxy.body || proxy.isController ? Proxy::actors : Proxy::scenery);
    proxy.reshaped = !proxy.shape.isSameSimpleShape(lastShape) || proxy.body != bodyBefore ||
                     proxy.group != groupBefore || std::exchange(proxy.noticesAnew, false);
    // Keeps the room for corners, but not a mesh that may be on its way out.
    lastShape.clear();
    noteMove(proxy, before);
    noteChange(before, proxy.shape.bounds());
    placed(proxy, before);
}

void CollisionWorld::file(Proxy& proxy, Proxy::Group group)
{
    // Its layer may have changed too, which also places it anew.
    const int layer = proxy.object().layer();
    // Must come before the group is overwritten, since treeOf picks the tree by it and the leaf is
    // still in the old one.
    if (proxy.leaf && (group != proxy.group || proxy.shape.isEmpty()))
        treeOf(proxy).remove(std::exchange(proxy.leaf, nullptr), proxy.filedLayer);
    proxy.group = group;
    if (proxy.leaf) {
        treeOf(proxy).relabel(proxy.filedLayer, layer);
        treeOf(proxy).move(proxy.leaf, proxy.shape.bounds());
    } else if (!proxy.shape.isEmpty()) {
        proxy.leaf = treeOf(proxy).insert(proxy, proxy.shape.bounds(), layer);
    }
    fileSeenTrigger(proxy, layer);
    // Set last: the steps above need the old layer to take it off the counts.
    proxy.filedLayer = layer;
}

void CollisionWorld::fileSeenTrigger(Proxy& proxy, int layer)
{
    // Triggers on layers that rays see get a second leaf, in a tree apart for those with contacts
    // and for quiet ones. It is given up when the proxy turns solid or empty or leaves those
    // layers.
    const bool seen = proxy.leaf && proxy.isTrigger() && LayerMask::rays.contains(layer);
    BoundsTree* wanted = seen ? &seenTriggers[proxy.group == Proxy::quiet ? 1 : 0] : nullptr;
    if (proxy.rayLeaf && proxy.rayTree != wanted)
        proxy.rayTree->remove(std::exchange(proxy.rayLeaf, nullptr), proxy.filedLayer);
    if (proxy.rayLeaf) {
        proxy.rayTree->relabel(proxy.filedLayer, layer);
        proxy.rayTree->move(proxy.rayLeaf, proxy.shape.bounds());
    } else if (wanted) {
        proxy.rayLeaf = wanted->insert(proxy, proxy.shape.bounds(), layer);
        proxy.rayTree = wanted;
    }
}

void CollisionWorld::noteMove(Proxy& proxy, const Bounds& before)
{
    const Bounds& now = proxy.shape.bounds();
    // A still proxy stays so while its two corners together shift by no more than 0.001: 0.0004
    // each passes, 0.0006 each does not.
    if (!canBeStill(proxy)) {
        setStill(proxy, false, before);
    } else if (before.isEmpty()) {
        // On its first placement it counts as still at once, without the wait that follows a move.
        setStill(proxy, !isCarried(proxy), now);
    } else if (!proxy.isStill || distance(before.min, now.min) + distance(before.max, now.max) > 1e-3f) {
        setStill(proxy, false, before);
        proxy.movedAt = Time::clock().game;
        restless.try_emplace(proxy.id, &proxy);
    }
}

void CollisionWorld::noteChange(const Bounds& before, const Bounds& now)
{
    // Enough for the queries of a few frames.
    constexpr std::size_t kept = 8192;
    // Dropping the older half in one go keeps the costly shift to the front rare.
    if (changes.size() >= kept)
        changes.erase(changes.begin(), changes.begin() + kept / 2);
    // One box over both places also covers the space between them. That can report a change
    // needlessly but does not miss one.
    Bounds both = before;
    both.add(now);
    // An empty box meets nothing; it is counted all the same.
    changes.push_back(both);
    // Goes on counting when old boxes are dropped, so that a caller's earlier count still tells
    // how far behind it is.
    ++changesSoFar;
}

bool CollisionWorld::mayHaveChanged(std::uint64_t since, const Bounds& region) const
{
    // Stale proxies have bounds not yet known, and a caller further behind than the boxes kept
    // cannot be answered from them; both count as changed. Otherwise, a caller at 10 when the
    // count is 13 has the last three boxes tried.
    if (!staleProxies.empty() || changesSoFar - since > changes.size())
        return true;
    // Most are far off along x.
    return std::any_of(
        changes.end() - static_cast<std::ptrdiff_t>(changesSoFar - since), changes.end(), [&](const Bounds& change) {
            return change.min.x <= region.max.x && change.max.x >= region.min.x && change.min.z <= region.max.z &&
                   change.max.z >= region.min.z && change.min.y <= region.max.y && change.max.y >= region.min.y;
        });
}

void CollisionWorld::setStill(Proxy& proxy, bool still, const Bounds& where)
{
    // Notes a place only when the state really flips: the one it left when stillness is lost, the
    // one it rests in when gained.
    if (std::exchange(proxy.isStill, still) != still)
        stillChanges.push_back(where);
}

void CollisionWorld::settle()
{
    // With the clock at 11, what moved at 10.2 keeps waiting and what last moved at 10 is done.
    const double restedSince = Time::clock().game - restUntilStill;
    std::erase_if(restless, [&](const auto& entry) {
        Proxy& proxy = *entry.second;
        if (proxy.movedAt > restedSince)
            return false;
        // Asked again, as it may have turned into a trigger or come under a controller since it
        // moved.
        setStill(proxy, canBeStill(proxy) && !isCarried(proxy), proxy.shape.bounds());
        return true;
    });
}

Ref<RigidBody> CollisionWorld::bodyAbove(const SceneObject& object) const
{
    // The nearest body wins, beginning with the object itself. Only those handed to addBody count,
    // and with none there is no climb.
    for (const SceneObject* above = &object; above && !bodies.empty(); above = above->parent().get())
        if (const auto found = bodies.find(above); found != bodies.end())
            return found->second;
    return nullptr;
}

BoundsTree& CollisionWorld::treeOf(const Proxy& proxy)
{
    // A group is a single bit, whose position is the tree's index: 1 gives 0 and 4 gives 2. No bit
    // at all would point past the trees.
    return trees[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(proxy.group)))];
}

Proxy* CollisionWorld::find(ProxyId id) const
{
    const auto found = proxies.find(id);
    return found == proxies.end() ? nullptr : found->second.collider.proxy;
}

void CollisionWorld::ignorePair(Collider& a, Collider& b, bool ignore)
{
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Clearing the old entry first means that ignoring a pair twice leaves one entry; dead
        // references go along with it.
        std::erase_if(one->ignored, [&other = other](const Ref<Collider>& ref) { return !ref || ref.get() == other; });
        if (ignore)
            one->ignored.emplace_back(other);
        // The shapes stay the same, so this flag is what makes the next placement count as a
        // reshaping.
        if (one->proxy)
            one->proxy->noticesAnew = true;
        one->reshape();
    }
}

bool CollisionWorld::notices(const Proxy& a, const Proxy& b)
{
    // Two colliders without a body both hold null, which must not pass for sharing one.
    if (&a.object() == &b.object() || (a.body && a.body == b.body))
        return false;
    // One list is enough, as ignorePair enters the pair in both.
    return std::ranges::none_of(a.collider.ignored, [&](const Ref<Collider>& ref) { return ref.get() == &b.collider; });
}

bool CollisionWorld::blocks(const Proxy& a, const Proxy& b) const
{
    // A controller is not stopped by what it carries, nor is that stopped by it, hence the test
    // both ways.
    const auto carries = [](const Proxy& one, const Proxy& other) {
        return one.isController && other.object().isWithin(one.object());
    };
    return !passThrough[static_cast<std::size_t>(a.object().layer())].contains(b.object().layer()) && notices(a, b) &&
           !carries(a, b) && !carries(b, a);
}

} // namespace engine
