#pragma once

#include "engine/physics/CollisionWorld.h"

#include <set>

namespace engine {

// Keeps track of what is in which trigger. Only colliders that have changed are looked at. Of the meetings reported in
// one go, the nearest (from object to object) is heard of first.
class TriggerContacts {
public:
    explicit TriggerContacts(CollisionWorld& watched) : world(watched) {}

    // Whether the two give each other entries and exits while they overlap.
    static bool meet(const Proxy& a, const Proxy& b);

    void noteChange(const Proxy& proxy) { changed.push_back(proxy.id); }
    // Its overlaps end without a word.
    void forget(const Proxy& proxy);

    void reportExitsAndEntries();
    void reportStays();

private:
    using Pair = std::pair<ProxyId, ProxyId>;
    using Callback = void (Component::*)(Collider&);

    // Whether the shapes of a changed proxy and another overlap, by the other's id.
    using Answer = std::pair<ProxyId, bool>;

    std::vector<ProxyId> findPartners(const Proxy& proxy, std::size_t index);
    bool touch(const Proxy& proxy, const Proxy& other, std::size_t index, std::vector<Answer>& mine) const;
    std::vector<ProxyId> knownPartners(ProxyId id) const;
    void report(std::vector<Pair> pairs, Callback callback) const;

    CollisionWorld& world;
    std::vector<ProxyId> changed;
    // Counts the times that changes are looked at; a proxy marked with the current one is among them.
    std::uint64_t round = 0;
    // Those that each changed proxy has measured against others that have changed, while changes are looked at.
    std::vector<std::vector<Answer>> answers;
    // Each overlap is listed both ways round.
    std::set<Pair> overlaps;
};

} // namespace engine
