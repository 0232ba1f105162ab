#include "engine/physics/TriggerContacts.h"

#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

// A trigger notices scenery only when it is on a rigid body, and a solid notices only triggers.
int partnerGroups(const Proxy& proxy)
{
    if (!proxy.isTrigger())
        return Proxy::triggers;
    return proxy.body ? Proxy::everything : Proxy::triggers | Proxy::actors;
}

} // namespace

void TriggerContacts::forget(const Proxy& proxy)
{
    for (const ProxyId partner : knownPartners(proxy.id)) {
        overlaps.erase({proxy.id, partner});
        overlaps.erase({partner, proxy.id});
    }
}

std::vector<ProxyId> TriggerContacts::findPartners(const Proxy& proxy) const
{
    std::vector<ProxyId> partners;
    world.searchIn(partnerGroups(proxy), proxy.shape.bounds(), [&](const Proxy& other) {
        // Always measured from the older one, so that both agree about a close call.
        const bool older = proxy.id < other.id;
        if ((partnerGroups(other) & proxy.group) && CollisionWorld::notices(proxy, other) &&
            (older ? proxy.shape.overlaps(other.shape) : other.shape.overlaps(proxy.shape)))
            partners.push_back(other.id);
    });
    return partners;
}

std::vector<ProxyId> TriggerContacts::knownPartners(ProxyId id) const
{
    std::vector<ProxyId> partners;
    for (auto pair = overlaps.lower_bound({id, 0}); pair != overlaps.end() && pair->first == id; ++pair)
        partners.push_back(pair->second);
    return partners;
}

void TriggerContacts::reportExitsAndEntries()
{
    world.refresh();
    std::ranges::sort(changed);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());

    std::vector<Pair> exits;
    std::vector<Pair> entries;
    for (const ProxyId id : changed) {
        const Proxy* proxy = world.find(id);
        if (!proxy)
            continue;
        const std::vector<ProxyId> partners = findPartners(*proxy);
        for (const ProxyId known : knownPartners(id)) {
            if (std::ranges::find(partners, known) == partners.end()) {
                overlaps.erase({id, known});
                overlaps.erase({known, id});
                exits.push_back(std::minmax(id, known));
            }
        }
        for (const ProxyId partner : partners) {
            if (overlaps.insert({id, partner}).second) {
                overlaps.insert({partner, id});
                entries.push_back(std::minmax(id, partner));
            }
        }
    }
    changed.clear();
    report(std::move(exits), Callbacks::triggerExit);
    report(std::move(entries), Callbacks::triggerEnter);
}

void TriggerContacts::reportStays()
{
    std::vector<Pair> pairs;
    std::ranges::copy_if(overlaps, std::back_inserter(pairs), [](Pair pair) { return pair.first < pair.second; });
    report(std::move(pairs), Callbacks::triggerStay);
}

void TriggerContacts::report(std::vector<Pair> pairs, Callback callback) const
{
    std::ranges::sort(pairs);
    for (const auto& [firstId, secondId] : pairs) {
        const Proxy* first = world.find(firstId);
        const Proxy* second = world.find(secondId);
        if (!first || !second)
            continue;
        // Both hear of it, even if the first answers by switching itself off.
        Collider& a = first->collider;
        Collider& b = second->collider;
        Callbacks::toAll(a.object(), callback, b);
        Callbacks::toAll(b.object(), callback, a);
    }
}

} // namespace engine
