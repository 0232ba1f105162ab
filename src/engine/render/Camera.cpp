/*
 * Works out what a camera sees and converts between world, viewport and screen places. view()
 * turns the settings into a View for a given size in pixels; the conversions and sees() each build
 * one anew from the target's or the screen's size, so they follow changes at once. Enabled cameras
 * are kept in one list in the order of enabling, from which main() and all() draw.
 */
#include "engine/render/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {

// Written as {Clip60: 60, Clip90: 90}.
template <>
struct Codec<decltype(Camera::cullDistances)> {
    static void read(decltype(Camera::cullDistances)& distances, const Node& node, Reader&)
    {
        // Layers that aren't named keep the distance they had.
        for (const auto& [layer, distance] : node.entries())
            distances[static_cast<std::size_t>(readLayer(layer))] = distance.as<float>();
    }
};

namespace {

const Registered<Camera> registered;

std::vector<Ref<Camera>> enabledCameras;

} // namespace

void Camera::describe(Type<Camera>& type)
{
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("priority", &Camera::priority)
        .field("clear", &Camera::clear)
        .field("background", &Camera::background)
        .field("layers", &Camera::layers)
        .field("shadows", &Camera::shadows)
        .field("lamps", &Camera::lamps)
        .field("depthTextureMode", &Camera::depthTextureMode)
        .field("cullDistances", &Camera::cullDistances)
        .field("target", &Camera::target)
        .field("round", &Camera::round)
        .field("ownFog", &Camera::ownFog)
        .field("fogColor", &Camera::fogColor)
        .field("fogStart", &Camera::fogStart)
        .field("fogEnd", &Camera::fogEnd)
        .field("fogMost", &Camera::fogMost);
}

bool Camera::fogged() const
{
    return ownFog || Lighting::current().fog;
}

bool Camera::keeps(DepthTextureMode flags) const
{
    // All the flags asked for must be set: a mode of 1 doesn't keep 3, while a mode of 3 keeps 1.
    return (static_cast<std::uint8_t>(depthTextureMode) & static_cast<std::uint8_t>(flags)) ==
           static_cast<std::uint8_t>(flags);
}

void Camera::onEnable()
{
    enabledCameras.emplace_back(this);
}

void Camera::onDisable()
{
    std::erase(enabledCameras, Ref<Camera>(this));
}

Ref<Camera> Camera::main()
{
    Ref<Camera> best;
    // On equal priority the tagged camera enabled last wins. If no enabled camera has the tag, the
    // result is empty.
    for (const Ref<Camera>& camera : enabledCameras)
        if (camera->object().hasTag("MainCamera") && (!best || camera->priority >= best->priority))
            best = camera;
    return best;
}

std::vector<Ref<Camera>> Camera::all()
{
    std::vector<Ref<Camera>> cameras = enabledCameras;
    // Lowest priority first, and in the order of enabling between equals.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->priority; });
    return cameras;
}

View Camera::view(Vec2 pixels) const
{
    constexpr float least = 0.001f;
    // In world units for an orthographic camera, otherwise the half height at distance 1: a field
    // of view of 90 degrees gives tan 45 degrees = 1.
    const float halfHeight =
        orthographic ? std::max(orthographicSize, least) : std::tan(clamp(fieldOfView, 0.1f, 179) * degToRad / 2);
    const float aspect = std::max(pixels.x, 1.f) / std::max(pixels.y, 1.f);
    // A perspective camera can't have its near plane at or behind the eye; an orthographic one
    // may. The far plane is kept beyond the near one.
    const float nearest = orthographic ? nearClip : std::max(nearClip, least);
    View result(object().position(), object().rotation(),
                {orthographic, {halfHeight * aspect, halfHeight}, nearest, std::max(farClip, nearest + least)});
    result.layers = layers;
    result.cullDistances = cullDistances;
    // Half the shorter side, so the disc is the largest that fits in the picture.
    if (round && orthographic)
        result.disc = std::min(halfHeight * aspect, halfHeight);
    return result;
}

Vec2 Camera::pixelSize() const
{
    return target ? target->size() : Screen::size();
}

Ray Camera::rayThrough(Vec2 screenPoint) const
{
    // Measured from the camera itself, the direction stays exact far from the world's origin.
    View local = view(pixelSize());
    local.position = {};
    const Vec2 pixels = pixelSize();
    // Pixels become -1 to 1: at a width of 800, 200 gives 200 / 800 * 2 - 1 = -0.5. The point lies
    // on the near plane, where the ray starts.
    const Vec3 start = local.unproject({screenPoint.x / std::max(pixels.x, 1.f) * 2 - 1,
                                        screenPoint.y / std::max(pixels.y, 1.f) * 2 - 1, local.lens.nearClip});
    // Orthographic rays run parallel; those of a perspective camera fan out from the eye.
    return {object().position() + start, orthographic ? local.forward : start.normalized()};
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    const Vec3 projected = view(pixelSize()).project(point);
    return {(projected.x + 1) / 2, (projected.y + 1) / 2, projected.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    const Vec3 viewport = worldToViewport(point);
    return toVec3(viewport.xy() * pixelSize(), viewport.z);
}

Vec3 Camera::screenToWorld(Vec3 point) const
{
    // Undoes worldToScreen, with point.z as the depth that it gave.
    const Vec2 pixels = pixelSize();
    return view(pixels).unproject(
        {point.x / std::max(pixels.x, 1.f) * 2 - 1, point.y / std::max(pixels.y, 1.f) * 2 - 1, point.z});
}

bool Camera::sees(const Bounds& bounds) const
{
    return view(pixelSize()).holds(bounds);
}

} // namespace engine
