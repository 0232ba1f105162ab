#pragma once

#include "engine/physics/CollisionWorld.h"

#include <set>

namespace engine {

// Keeps track of what is in which trigger. Only colliders that have changed are looked at.
class TriggerContacts {
public:
    explicit TriggerContacts(CollisionWorld& watched) : world(watched) {}

    void noteChange(const Proxy& proxy) { changed.push_back(proxy.id); }
    // Its overlaps end without a word.
    void forget(const Proxy& proxy);

    void reportExitsAndEntries();
    void reportStays();

private:
    using Pair = std::pair<ProxyId, ProxyId>;
    using Callback = void (Component::*)(Collider&);

    std::vector<ProxyId> findPartners(const Proxy& proxy) const;
    std::vector<ProxyId> knownPartners(ProxyId id) const;
    void report(std::vector<Pair> pairs, Callback callback) const;

    CollisionWorld& world;
    std::vector<ProxyId> changed;
    // Each overlap is listed both ways round.
    std::set<Pair> overlaps;
};

} // namespace engine
