#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

// What has moved once is likely to move again; what is new may yet turn out to be a shot or a spark.
constexpr int unrestAfterMoving = 600;
constexpr int unrestWhenNew = 3;

std::vector<Stage::Entry> staged;
unsigned lastSerial = 0;
// Those of the last look.
std::vector<View> lastViews;

Stage::Entry& entryAt(int slot)
{
    return staged[static_cast<std::size_t>(slot)];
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
    entryAt(renderer.slot) = staged.back();
    staged.back().renderer->slot = renderer.slot;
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
            entry.unrest = entry.bounds.isEmpty() ? unrestWhenNew : unrestAfterMoving;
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
    std::vector<Ref<Renderer>> changed;
    for (Entry& entry : staged) {
        entry.unrest = std::max(entry.unrest - 1, 0);
        // A change of layer counts as a move.
        if (sameViews && entry.judged)
            continue;
        entry.judged = true;
        // Whether a view draws the layer that far away is quicker to ask than whether it holds the bounds.
        const bool seen = std::ranges::any_of(views, [&](const View& view) {
            return view.reaches(entry.bounds, entry.layer) && view.holds(entry.bounds);
        });
        if (std::exchange(entry.seen, seen) != seen)
            changed.emplace_back(entry.renderer);
    }

    // The callbacks may enable and disable renderers, so they come last.
    for (const Ref<Renderer>& renderer : changed)
        if (renderer)
            Callbacks::toAll(renderer->object(),
                             renderer->isVisible() ? Callbacks::becameVisible : Callbacks::becameInvisible);
}

} // namespace engine
