#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Callbacks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// What has moved once is likely to move again; what is new may yet turn out to be a shot or a spark.
constexpr std::uint64_t unrestAfterMoving = 600;
constexpr std::uint64_t unrestWhenNew = 3;
// A group is for what holds still for a while, long before it counts as still for drawing.
constexpr std::uint64_t stillForGroup = 30;

std::vector<Stage::Entry> staged;
unsigned lastSerial = 0;
// Those of the last look.
std::vector<View> lastViews;

Stage::Entry& entryAt(int slot)
{
    return staged[static_cast<std::size_t>(slot)];
}

// The still renderers on a patch of ground, under bounds that hold them all: when no view holds those, none sees a
// member, and the members need no look of their own. A view's sides and reach are tested with the same arithmetic for
// the group's box as for a member's box within it, so the answer for the group never contradicts a member's.
struct Group {
    // May be larger than the members' now, as those that move leave.
    Bounds bounds;
    LayerMask layers;
    // Their slots.
    std::vector<int> members;
    // False only when no member is seen.
    bool anySeen = false;
    std::uint64_t cell = 0;
};

constexpr float groupSize = 32;

std::vector<Group> groups;
std::unordered_map<std::uint64_t, int> groupAtCell;
// Of groups left empty, to be used again.
std::vector<int> freeGroups;

void leaveGroup(Stage::Entry& entry)
{
    if (entry.group < 0)
        return;
    std::vector<int>& members = groups[static_cast<std::size_t>(entry.group)].members;
    const int last = members.back();
    members[static_cast<std::size_t>(entry.place)] = last;
    entryAt(last).place = entry.place;
    members.pop_back();
    if (members.empty()) {
        Group& group = groups[static_cast<std::size_t>(entry.group)];
        groupAtCell.erase(group.cell);
        group = {};
        freeGroups.push_back(entry.group);
    }
    entry.group = -1;
    entry.place = -1;
}

bool isFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void joinGroup(int slot)
{
    Stage::Entry& entry = entryAt(slot);
    const Bounds& bounds = entry.bounds;
    if (bounds.isEmpty() || !isFinite(bounds.min) || !isFinite(bounds.max) || !(bounds.min.y <= bounds.max.y) ||
        !(bounds.min.z <= bounds.max.z))
        return;
    const Vec3 middle = bounds.center() / groupSize;
    const auto cell = [](float at) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(at)) & 0x1fffff);
    };
    const std::uint64_t key = cell(middle.x) | cell(middle.y) << 21 | cell(middle.z) << 42;
    const auto [found, isNew] = groupAtCell.try_emplace(key, freeGroups.empty() ? countOf(groups) : freeGroups.back());
    if (isNew && freeGroups.empty())
        groups.emplace_back();
    else if (isNew)
        freeGroups.pop_back();
    Group& group = groups[static_cast<std::size_t>(found->second)];
    group.cell = key;
    entry.group = found->second;
    entry.place = countOf(group.members);
    group.members.push_back(slot);
    group.bounds.add(bounds);
    group.layers = group.layers | LayerMask::only(entry.layer);
    group.anySeen = group.anySeen || entry.seen;
}

// No member can be drawn by the view if this says no.
bool mayHoldAny(const View& view, const Group& group)
{
    const LayerMask drawn = group.layers & view.layers;
    if (drawn.bits == 0)
        return false;
    float farthest = 0;
    for (std::uint32_t left = drawn.bits; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        const float limit = view.cullDistances[static_cast<std::size_t>(layer)];
        if (limit <= 0)
            return view.holds(group.bounds);
        farthest = std::max(farthest, limit);
    }
    return (group.bounds.closestPoint(view.position) - view.position).lengthSquared() <= farthest * farthest &&
           view.holds(group.bounds);
}

bool isSeenBy(const std::vector<View>& views, const Stage::Entry& entry)
{
    // Whether a view draws the layer that far away is quicker to ask than whether it holds the bounds.
    return std::ranges::any_of(
        views, [&](const View& view) { return view.reaches(entry.bounds, entry.layer) && view.holds(entry.bounds); });
}

} // namespace

void Stage::add(Renderer& renderer)
{
    if (renderer.slot >= 0)
        return;
    renderer.slot = countOf(staged);
    staged.push_back({.renderer = &renderer, .serial = ++lastSerial});
}

void Stage::remove(Renderer& renderer)
{
    if (renderer.slot < 0)
        return;
    leaveGroup(entryAt(renderer.slot));
    Entry& moving = entryAt(renderer.slot) = staged.back();
    moving.renderer->slot = renderer.slot;
    if (moving.group >= 0)
        groups[static_cast<std::size_t>(moving.group)].members[static_cast<std::size_t>(moving.place)] = renderer.slot;
    staged.pop_back();
    renderer.slot = -1;
}

void Stage::markMoved(const Renderer& renderer)
{
    if (renderer.slot >= 0)
        entryAt(renderer.slot).moved = true;
}

bool Stage::isSeen(const Renderer& renderer)
{
    return renderer.slot >= 0 && entryAt(renderer.slot).seen;
}

std::span<const Stage::Entry> Stage::entries()
{
    for (Entry& entry : staged) {
        if (entry.moved) {
            leaveGroup(entry);
            entry.stillFrom = looks + (entry.bounds.isEmpty() ? unrestWhenNew : unrestAfterMoving);
            entry.bounds = entry.renderer->onPage ? Bounds{} : entry.renderer->bounds();
            entry.layer = entry.renderer->object().layer();
            entry.moved = entry.renderer->hasRestlessBounds();
            entry.judged = false;
        }
    }
    return staged;
}

void Stage::updateVisibility()
{
    std::vector<View> views;
    for (const Ref<Camera>& camera : Camera::all())
        views.push_back(camera->view(camera->pixelSize()));

    entries();
    // Most frames the cameras hold still, or most of what they see does.
    const bool sameViews = views == lastViews;
    lastViews = views;
    // By slot, so that the callbacks come in the order of the stage.
    std::vector<std::pair<int, Ref<Renderer>>> changed;
    const auto judge = [&](int slot, bool seen) {
        Entry& entry = entryAt(slot);
        if (std::exchange(entry.seen, seen) != seen)
            changed.emplace_back(slot, entry.renderer);
    };
    ++looks;
    for (int slot = 0; slot < countOf(staged); ++slot) {
        Entry& entry = staged.data()[slot];
        // The members of a group stay judged while they are still.
        if (entry.group >= 0 || (sameViews && entry.judged))
            continue;
        entry.judged = true;
        judge(slot, isSeenBy(views, entry));
        if (!entry.moved && entry.unrest() <= unrestAfterMoving - stillForGroup)
            joinGroup(slot);
    }
    if (!sameViews) {
        for (Group& group : groups) {
            const bool mayBeSeen =
                std::ranges::any_of(views, [&](const View& view) { return mayHoldAny(view, group); });
            if (!mayBeSeen && !group.anySeen)
                continue;
            bool anySeen = false;
            for (const int slot : group.members) {
                judge(slot, mayBeSeen && isSeenBy(views, entryAt(slot)));
                anySeen = anySeen || entryAt(slot).seen;
            }
            group.anySeen = anySeen;
        }
    }
    std::ranges::sort(changed, {}, &std::pair<int, Ref<Renderer>>::first);

    // The callbacks may enable and disable renderers, so they come last.
    for (const auto& [slot, renderer] : changed)
        if (renderer)
            Callbacks::toAll(renderer->object(),
                             renderer->isVisible() ? Callbacks::becameVisible : Callbacks::becameInvisible);
}

} // namespace engine
