#pragma once

#include "engine/physics/BoundsTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace engine {

// Counts up as colliders are enabled. Whatever has to come in a fixed order is sorted by it.
using ProxyId = std::uint64_t;

// An enabled collider as the collision world last saw it.
struct Proxy {
    // Actors are controllers and the solid colliders of rigid bodies; scenery is every other solid. Quiet triggers
    // have no contacts: only queries find them, so they are placed anew only when a query may see them.
    enum Group {
        scenery = 1,
        actors = 2,
        triggers = 4,
        quiet = 8,
        solids = scenery | actors,
        everything = solids | triggers | quiet
    };

    Collider& collider;
    ProxyId id;
    bool isController;
    Shape shape;
    Group group = scenery;
    Ref<RigidBody> body;
    // A solid part of a rigid body that physics moves.
    bool isDynamic = false;
    // A solid that has not moved lately and that no controller carries.
    bool isStill = false;
    bool stale = false;
    // Whether it waits among the quiet ones, and on which layer's list; whether it has ever been on one.
    bool waitsQuietly = false;
    bool listedQuietly = false;
    int quietLayer = 0;
    // While it waits: a ball that holds it where it is now, once worked out.
    bool ballKnown = false;
    float ballReach = 0;
    Vec3 ballCenter;
    // Whether its last placing changed its shape, or what it notices.
    bool reshaped = true;
    bool noticesAnew = false;
    // Where it stands among the changes that trigger contacts are looking at, in their round of that number.
    std::uint64_t contactRound = 0;
    std::size_t contactSlot = 0;
    double movedAt = 0;
    btDbvtNode* leaf = nullptr;
    // A trigger that rays see unless told otherwise is also filed in one of those of such triggers.
    btDbvtNode* rayLeaf = nullptr;
    BoundsTree* rayTree = nullptr;
    // The layer that its leaves were filed on.
    int filedLayer = 0;

    bool isTrigger() const { return group == triggers || group == quiet; }
    SceneObject& object() const { return collider.object(); }
};

// Knows where every enabled collider is. Changes are only noted, and caught up with before the next search.
class CollisionWorld {
public:
    CollisionWorld();

    // Called when a proxy has been placed anew, with its bounds before that, and when one is about to go.
    std::function<void(Proxy&, const Bounds&)> placed;
    std::function<void(Proxy&)> leaving;

    // Where still solids have come or gone since the last call.
    std::vector<Bounds> takeStillChanges() { return std::exchange(stillChanges, {}); }

    // Counts each placing of a proxy and each one that goes.
    std::uint64_t changeCount() const { return changesSoFar; }
    // Whether a proxy placed or gone since that count was, or one enabled and not placed yet, may have been in the
    // region before or after. Says yes when that is too long ago to tell.
    bool mayHaveChanged(std::uint64_t since, const Bounds& region) const;

    void add(Collider& collider);
    void remove(Collider& collider);
    void markStale(Proxy& proxy);
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void markStaleBelow(SceneObject& object);

    // Places what has moved, but for the quiet triggers.
    void refresh();
    // Also places the quiet triggers on the mask's layers, when the groups include them.
    void refresh(int groups, LayerMask mask);
    // The same for a ray of unit direction, but for the quiet triggers that it plainly cannot meet, or that are
    // within an object that it passes through: those stay stale, and its search must pass them by.
    void refresh(int groups, LayerMask mask, const Ray& ray, float length, const SceneObject* passed = nullptr);
    // Lets solids that have come to rest count as still again.
    void settle();

    // None once that collider has been disabled, even if it has been enabled again.
    Proxy* find(ProxyId id) const;
    static Proxy* proxyOf(const Collider& collider) { return collider.proxy; }

    static void ignorePair(Collider& a, Collider& b, bool ignore);
    static bool notices(const Proxy& a, const Proxy& b);
    bool blocks(const Proxy& a, const Proxy& b) const;

    // Neither of these refreshes.
    template <class Test, class Visit>
    void search(int groups, const Test& test, const Visit& visit) const
    {
        for (std::size_t i = 0; i < trees.size(); ++i)
            if (groups & (1 << i))
                trees[i].search(test, visit);
    }

    // Of the triggers, only those on a layer in the mask can be visited.
    template <class Visit>
    void searchAlong(int groups, const Ray& ray, const float& length, LayerMask mask, const Visit& visit) const
    {
        const bool seenTriggersOnly = (mask.bits & ~LayerMask::rays.bits) == 0;
        const auto holds = [&](const BoundsTree& tree) { return (tree.layers() & mask).bits != 0; };
        for (std::size_t i = 0; i < trees.size(); ++i)
            if ((groups & (1 << i)) && !(seenTriggersOnly && isTriggerTree(i)) && holds(trees[i]))
                trees[i].searchAlong(ray, length, visit);
        if (seenTriggersOnly)
            for (std::size_t quiet = 0; quiet < seenTriggers.size(); ++quiet)
                if ((groups & (quiet ? Proxy::quiet : Proxy::triggers)) && holds(seenTriggers[quiet]))
                    seenTriggers[quiet].searchAlong(ray, length, visit);
    }

    template <class Visit>
    void searchIn(int groups, const Bounds& region, const Visit& visit) const
    {
        const auto touches = [&](const Bounds& other) {
            return other.min.x <= region.max.x && other.max.x >= region.min.x && other.min.z <= region.max.z &&
                   other.max.z >= region.min.z && other.min.y <= region.max.y && other.max.y >= region.min.y;
        };
        search(groups, touches, [&](Proxy& proxy) {
            if (touches(proxy.shape.bounds()))
                visit(proxy);
        });
    }

private:
    static constexpr bool isTriggerTree(std::size_t i) { return i == triggerTree || i == quietTree; }

    void readPassThrough();
    static bool isQuiet(const Proxy& proxy);
    static void holdInBall(Proxy& proxy);
    void placeStale(std::vector<ProxyId>& ids);
    void placeStale(std::vector<Proxy*>& waiting);
    void balance();
    void place(Proxy& proxy);
    void file(Proxy& proxy, Proxy::Group group);
    void fileSeenTrigger(Proxy& proxy, int layer);
    void noteMove(Proxy& proxy, const Bounds& before);
    void noteChange(const Bounds& before, const Bounds& now);
    void setStill(Proxy& proxy, bool still, const Bounds& where);
    Ref<RigidBody> bodyAbove(const SceneObject& object) const;
    BoundsTree& treeOf(const Proxy& proxy);

    std::unordered_map<ProxyId, Proxy> proxies;
    std::unordered_map<const SceneObject*, Ref<RigidBody>> bodies;
    static constexpr std::size_t triggerTree = 2, quietTree = 3;

    std::array<BoundsTree, 4> trees;
    // The triggers that rays see unless told otherwise, as most rays are, where most triggers are not to be seen:
    // those with contacts, and the quiet ones.
    std::array<BoundsTree, 2> seenTriggers;
    // Where a proxy lay before it is placed anew; kept to spare its corners an allocation each time.
    Shape lastShape;
    std::vector<ProxyId> staleProxies;
    // The quiet triggers that have moved, by layer: they follow animated joints, and many queries look at no layer of
    // theirs.
    std::array<std::vector<Proxy*>, Layer::count> staleQuiet;
    std::map<ProxyId, Proxy*> restless;
    std::vector<Bounds> stillChanges;
    // Where the latest changes were, the last of them being number `changesSoFar`.
    std::vector<Bounds> changes;
    std::uint64_t changesSoFar = 0;
    std::array<LayerMask, Layer::count> passThrough;
    ProxyId lastId = 0;
};

} // namespace engine
