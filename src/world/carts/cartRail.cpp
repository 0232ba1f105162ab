/*
 * Lays marker objects along a curve on the first request and hands out the same ones afterwards.
 */
#include "world/carts/cartRail.h"

#include "engine/mesh/Curve.h"

static const Registered<cartRail> registered;

void cartRail::describe(Type<cartRail>& type)
{
    type.field("path", &cartRail::path).field("spacing", &cartRail::spacing).state("laid", &cartRail::laid);
}

const std::vector<Ref<SceneObject>>& cartRail::markers()
{
    // Once markers are laid, changes to path or spacing have no effect.
    if (!laid.empty())
        return laid;
    for (const CurvePoint& point : spacedAlong(path, spacing)) {
        SceneObject& marker = SceneObject::create("marker");
        marker.setLocalPosition(point.position);
        marker.setLocalRotation(Quat::lookRotation(point.direction));
        // Keeping the local pose makes path count from the rail's object, not from the world's
        // origin.
        marker.setParentKeepingLocalPose(object());
        laid.emplace_back(marker);
    }
    return laid;
}
