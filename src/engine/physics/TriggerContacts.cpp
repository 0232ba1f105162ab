/*
 * Finds which colliders overlap which triggers and tells the components on both sides when an
 * overlap starts, goes on or ends. Changed colliders queue up by id; reportExitsAndEntries finds
 * the present partners of each, compares them with the overlaps already known, brings that set up
 * to date and only then makes the callbacks, exits before entries. reportStays only reads the set.
 * Callbacks may change the world, so report works on its own list of pairs.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/scene/Callbacks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>

namespace engine {
namespace {

// A trigger notices scenery only when it is on a rigid body, and a solid notices only triggers. Quiet triggers
// notice nothing and are noticed by nothing.
int partnerGroups(const Proxy& proxy)
{
    if (proxy.group == Proxy::quiet)
        return 0;
    if (!proxy.isTrigger())
        return Proxy::triggers;
    return proxy.body ? Proxy::solids | Proxy::triggers : Proxy::triggers | Proxy::actors;
}

} // namespace

// Each must look for the group of the other. A solid looks for triggers, yet a trigger without a
// rigid body looks only for triggers and actors, so the two don't meet unless the solid is in the
// actors' group.
bool TriggerContacts::meet(const Proxy& a, const Proxy& b)
{
    return (partnerGroups(a) & b.group) && (partnerGroups(b) & a.group) && a.collider.hasContacts() &&
           b.collider.hasContacts() && CollisionWorld::notices(a, b);
}

void TriggerContacts::forget(const Proxy& proxy)
{
    // The partners are copied out first, since erasing from the set while walking it would
    // invalidate the iterator.
    for (const ProxyId partner : knownPartners(proxy.id)) {
        overlaps.erase({proxy.id, partner});
        overlaps.erase({partner, proxy.id});
    }
}

std::vector<ProxyId> TriggerContacts::findPartners(const Proxy& proxy, std::size_t index)
{
    std::vector<ProxyId> partners;
    // With no partners found, each overlap it still has then counts as ended.
    if (!proxy.collider.hasContacts())
        return partners;
    std::vector<Answer>& mine = answers[index];
    world.searchIn(partnerGroups(proxy), proxy.shape.bounds(), [&](const Proxy& other) {
        if (meet(proxy, other) && touch(proxy, other, index, mine))
            partners.push_back(other.id);
    });
    // Sorted so that touch() can search these answers by id when a later proxy asks.
    std::ranges::sort(mine);
    return partners;
}

bool TriggerContacts::touch(const Proxy& proxy, const Proxy& other, std::size_t index, std::vector<Answer>& mine) const
{
    // Always measured from the older one, so that both agree about a close call.
    const auto measure = [&] {
        return proxy.id < other.id ? proxy.shape.overlaps(other.shape) : other.shape.overlaps(proxy.shape);
    };
    // When both have changed, both ask. Nothing moves in between, so the second may take the first one's answer.
    if (other.contactRound != round)
        return measure();
    const std::size_t otherIndex = other.contactSlot;
    // Lower slots have had their turn, so their answers are sorted. If 4 and 9 have both changed,
    // 4 measures and notes 9, and 9 finds that answer when it comes to 4. As false sorts before
    // true, the search finds either.
    if (otherIndex < index) {
        const std::vector<Answer>& theirs = answers[otherIndex];
        if (const auto known = std::ranges::lower_bound(theirs, Answer{proxy.id, false});
            known != theirs.end() && known->first == proxy.id)
            return known->second;
    }
    const bool touching = measure();
    mine.emplace_back(other.id, touching);
    return touching;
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
    answers.resize(changed.size());
    for (std::vector<Answer>& some : answers)
        some.clear();
    std::vector<ProxyId> gone;
    std::vector<ProxyId> come;
    std::vector<ProxyId> known;
    ++round;
    std::vector<Proxy*> proxies;
    // All are marked before the first search, so that touch() recognises a changed partner whose
    // own turn is still to come.
    for (std::size_t index = 0; index < changed.size(); ++index) {
        Proxy* proxy = proxies.emplace_back(world.find(changed[index]));
        if (proxy) {
            proxy->contactRound = round;
            proxy->contactSlot = index;
        }
    }
    for (std::size_t index = 0; index < changed.size(); ++index) {
        const ProxyId id = changed[index];
        const Proxy* proxy = proxies[index];
        if (!proxy)
            continue;
        std::vector<ProxyId> partners = findPartners(*proxy, index);
        std::ranges::sort(partners);
        known.clear();
        for (auto pair = overlaps.lower_bound({id, 0}); pair != overlaps.end() && pair->first == id; ++pair)
            known.push_back(pair->second);
        gone.clear();
        come.clear();
        // Both lists must be sorted for this. With 3, 5, 8 known and 5, 9 found, 3 and 8 are gone
        // and 9 has come.
        std::ranges::set_difference(known, partners, std::back_inserter(gone));
        std::ranges::set_difference(partners, known, std::back_inserter(come));
        for (const ProxyId partner : gone) {
            overlaps.erase({id, partner});
            overlaps.erase({partner, id});
            exits.push_back(std::minmax(id, partner));
        }
        // Listing both ways at once keeps the pair from being reported twice: if the partner has
        // changed too, it finds this one already known at its turn.
        for (const ProxyId partner : come) {
            overlaps.insert({id, partner});
            overlaps.insert({partner, id});
            entries.push_back(std::minmax(id, partner));
        }
    }
    // Emptied before any callback runs, so that changes the callbacks cause wait for the next
    // round.
    changed.clear();
    report(std::move(exits), Callbacks::triggerExit);
    report(std::move(entries), Callbacks::triggerEnter);
}

void TriggerContacts::reportStays()
{
    std::vector<Pair> pairs;
    // Each overlap is in the set twice; this keeps the way round with the smaller id first.
    std::ranges::copy_if(overlaps, std::back_inserter(pairs), [](Pair pair) { return pair.first < pair.second; });
    report(std::move(pairs), Callbacks::triggerStay);
}

void TriggerContacts::report(std::vector<Pair> pairs, Callback callback) const
{
    // Nearest first, so that what a trigger hears of first is what lies nearest to it, whatever the order in which
    // things were made; between equals the older pair goes first.
    struct Meeting {
        float gap;
        Pair pair;
        auto operator<=>(const Meeting&) const = default;
    };
    std::vector<Meeting> meetings;
    meetings.reserve(pairs.size());
    for (const Pair& pair : pairs) {
        const Proxy* first = world.find(pair.first);
        const Proxy* second = world.find(pair.second);
        if (!first || !second)
            continue;
        const float gap = (first->collider.object().position() - second->collider.object().position()).lengthSquared();
        // A NaN has no place in an order and would upset the sort, so such pairs go last.
        meetings.push_back({std::isnan(gap) ? infinity : gap, pair});
    }
    std::ranges::sort(meetings);
    for (const Meeting& meeting : meetings) {
        // Looked up again, as an earlier callback may have removed either collider.
        const Proxy* first = world.find(meeting.pair.first);
        const Proxy* second = world.find(meeting.pair.second);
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
