/*
 * Measures what is drawn of an object and places a camera so that a box fits its view from a given
 * angle.
 */
#include "dev/shot/Framing.h"

#include "engine/render/Renderer.h"

namespace dev {
namespace {

constexpr float margin = 1.04f;
constexpr float smallestDistance = 0.05f;

} // namespace

Bounds drawnBounds(const SceneObject& object)
{
    Bounds bounds;
    for (const Ref<Renderer>& renderer : object.getAllBelow<Renderer>())
        if (renderer->isActiveAndEnabled() && renderer->object().layer() != Layer::named("MapIcon"))
            bounds.add(renderer->bounds());
    return bounds;
}

void frameBounds(Camera& camera, const Bounds& bounds, float yaw, float pitch)
{
    const Quat view = Quat::euler(pitch, yaw, 0);
    // Dividing by the margin narrows the view reckoned with, so the box fills at most about 96% of
    // the real one.
    const float upSlope = std::tan(camera.fieldOfView / 2 * degToRad) / margin;
    const float sideSlope = upSlope * camera.pixelSize().x / camera.pixelSize().y;

    float distance = smallestDistance;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 corner = view.inverse() * (bounds.size() * Vec3{x, y, z});
                const float needed = std::max(std::abs(corner.x) / sideSlope, std::abs(corner.y) / upSlope);
                // A corner lies at depth distance + corner.z, which must reach `needed`. If 1.8 is
                // needed and the corner is 0.5 nearer than the center, the distance is 2.3.
                distance = std::max(distance, needed - corner.z);
            }

    camera.object().setRotation(view);
    camera.object().setPosition(bounds.center() - view * Vec3::forward * distance);
    // The clip planes grow with the distance, so tiny and huge boxes both stay between them.
    camera.nearClip = distance / 50;
    camera.farClip = std::max(distance * 6, 100.f);
}

} // namespace dev
