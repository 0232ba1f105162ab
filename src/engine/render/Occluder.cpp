#include "engine/render/Occluder.h"

#include "engine/render/View.h"

namespace engine {
namespace {

const Registered<Occluder> registered;

std::vector<Ref<Occluder>> enabledOccluders;

} // namespace

void Occluder::describe(Type<Occluder>& type)
{
    type.field("center", &Occluder::center).field("size", &Occluder::size);
}

const std::vector<Ref<Occluder>>& Occluder::all()
{
    return enabledOccluders;
}

void Occluder::onEnable()
{
    enabledOccluders.emplace_back(this);
}

void Occluder::onDisable()
{
    std::erase(enabledOccluders, Ref<Occluder>(this));
}

Occlusion::Occlusion(const View& view)
{
    if (view.lens.orthographic)
        return;
    for (const Ref<Occluder>& occluder : Occluder::all()) {
        const Mat4& toWorld = occluder->object().matrix();
        const Bounds extent = Bounds::around(occluder->center, occluder->size);
        const Mat4 toLocal = toWorld.inverse();
        const Vec3 eye = toLocal.point(view.position);
        // One that cannot be inverted is flat, and one that is out of sight stands before nothing in sight.
        if (!occluder->center.isFinite() || !occluder->size.isFinite() || extent.isEmpty() ||
            toLocal.column(0) == Vec3{} || !eye.isFinite() || extent.contains(eye) ||
            !view.holds(extent.transformed(toWorld)))
            continue;
        boxes.push_back({toLocal, extent, eye});
    }
}

bool Occlusion::hides(const Bounds& bounds) const
{
    if (bounds.isEmpty())
        return false;
    // What a convex box hides from a point is convex too, so the corners of the bounds settle it.
    for (const Box& box : boxes) {
        bool all = true;
        for (int corner = 0; corner < 8 && all; ++corner)
            all = crosses(box, {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z});
        if (all)
            return true;
    }
    return false;
}

// Whether the line from the eye to the point passes through the box.
bool Occlusion::crosses(const Box& box, Vec3 point)
{
    const Vec3 to = box.toLocal.point(point);
    float enter = 0;
    float leave = 1;
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float from = box.eye.*axis;
        const float along = to.*axis - from;
        const float low = box.extent.min.*axis;
        const float high = box.extent.max.*axis;
        if (along == 0) {
            if (from < low || from > high)
                return false;
            continue;
        }
        const float first = (low - from) / along;
        const float second = (high - from) / along;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave)
            return false;
    }
    return true;
}

} // namespace engine
