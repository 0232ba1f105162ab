/*
 * Keeps one list of the enabled markers, sorted by rank on entry, for the map views to place and
 * paint.
 */
#include "ui/maps/mapMarker.h"

namespace {

const Registered<mapMarker> registered;

std::vector<Ref<mapMarker>> markers;

} // namespace

void mapMarker::describe(Type<mapMarker>& type)
{
    type.base<SpriteRenderer>()
        .field("emblem", &mapMarker::emblem)
        .field("pinned", &mapMarker::pinned)
        .field("rank", &mapMarker::rank);
}

const std::vector<Ref<mapMarker>>& mapMarker::all()
{
    return markers;
}

// It stays off the stage, where cameras look for what to draw.
void mapMarker::onEnable()
{
    // Upper bound puts a newcomer after its equals, so it is painted over them. A rank changed
    // while enabled moves nothing.
    markers.emplace(
        std::ranges::upper_bound(markers, rank, {}, [](const Ref<mapMarker>& other) { return other->rank; }), this);
}

void mapMarker::onDisable()
{
    std::erase(markers, Ref<mapMarker>(this));
}
