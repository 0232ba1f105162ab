/*
 * Keeps two depth maps of what the sun sees around a focus ahead of the camera. The still one is
 * repainted only when the map moves or the signature of its casters changes. Each update copies it
 * back over the texels that the last moving casters covered in the full map, then paints the new
 * ones there. Update must run before bind, which hands the full map to a scene.
 */
#include "engine/render/gpu/SunShadows.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/gpu/SceneUniforms.h"

namespace engine {
namespace {

constexpr int mapSize = 2048;
// Shadows fade out at `reach` from a focus ahead of the camera. The map is wider by `slack`, and moves only when the
// focus has strayed that far.
constexpr float focusAhead = 35;
constexpr float reach = 66;
constexpr float slack = 14;
constexpr float halfWidth = reach + slack;
constexpr float texelWidth = 2 * halfWidth / mapSize;
// How far the map extends towards the sun and away from it.
constexpr float sunward = 350;
constexpr float leeward = 350;

constexpr Rect wholeMap{{0, 0}, {mapSize, mapSize}};

bool castsShadow(const QueuedItem& item)
{
    const Material& material = *item.material;
    return item.shows() && !material.isSeeThrough() && material.fogged && !material.onTop &&
           material.shader != Material::Shader::water && Shading::wholeness(material) > 0.5f;
}

// findCasters adds these up, so the order of the casters does not matter, and two equal ones do
// not cancel out as they would under xor.
std::uint64_t fingerprint(const QueuedItem& item, unsigned serial)
{
    const std::uint64_t mixed =
        (item.mesh->revision() << 32 ^ std::uint64_t{serial} << 6 ^ static_cast<unsigned>(item.surface)) *
        0x9e3779b97f4a7c15;
    return mixed ^ mixed >> 29;
}

} // namespace

SunShadows::Placement SunShadows::place(const View& view, Vec3 focus, Vec3 sunDirection)
{
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Quat rotation = Quat::lookRotation(sunDirection);
    // Depth stays unrounded, as it shifts no edge sideways. A texel is 160 / 2048 = 0.078125 wide,
    // so 100.4 texels become 100, or 7.8125 units.
    const Vec3 local = rotation.inverse() * focus / texelWidth;
    const Vec3 center = rotation * (Vec3{std::round(local.x), std::round(local.y), local.z} * texelWidth);
    return {View(center, rotation, {true, {halfWidth, halfWidth}, -sunward, leeward}), view, sunDirection, focus};
}

void SunShadows::update(const Camera& camera, const View& view, Vec3 sunDirection)
{
    focus = view.position + view.forward * focusAhead;
    // At the furthest stray allowed, the fade ends 14 + 66 = 80 from the stored focus, which is
    // the map's half width.
    if (!placement || distance(placement->focus, focus) > slack ||
        distance(placement->direction, sunDirection) > 1e-4f) {
        placement = place(view, focus, sunDirection);
        // An empty signature differs from any value, even the 0 of no casters, so the still map is
        // repainted.
        stillSignature.reset();
    }
    // The rest of the stored view stays as it was, so findCasters tests against one viewpoint
    // until the map moves.
    placement->camera.layers = view.layers;
    placement->camera.cullDistances = view.cullDistances;
    FrameBuffer::sized(stillMap, mapSize, mapSize, FrameBuffer::Layout::shadowDepth);
    FrameBuffer::sized(fullMap, mapSize, mapSize, FrameBuffer::Layout::shadowDepth);

    Casters casters = findCasters(camera);
    // A texture must not be bound for reading while it is drawn into.
    bindTexture(TextureUnit::shadowMap, 0);
    device.setScene(SceneUniforms::of(placement->sun));
    if (std::exchange(stillSignature, casters.signature) != casters.signature) {
        stillMap->target().bind();
        DrawTarget::clearDepth();
        paint(casters.still, *stillMap);
        // Makes restore copy the whole new still map.
        overdrawn = wholeMap;
    }
    restore(overdrawn);
    paint(casters.moving, *fullMap);
    overdrawn = texelsUnder(casters.moving);
}

SunShadows::Casters SunShadows::findCasters(const Camera& camera) const
{
    Casters casters;
    DrawList list;
    for (const Stage::Entry& entry : Stage::entries()) {
        if (!placement->sun.holds(entry.bounds) || !entry.renderer->castShadows ||
            !placement->camera.reaches(entry.bounds, entry.renderer->object().layer()))
            continue;
        list.clear();
        entry.renderer->draw(list, camera);
        for (const DrawItem& drawn : list) {
            const QueuedItem item(drawn, entry.bounds);
            if (!castsShadow(item))
                continue;
            (entry.isStill() ? casters.still : casters.moving).push_back(item);
            if (entry.isStill())
                casters.signature += fingerprint(item, entry.serial);
        }
    }
    return casters;
}

// Does not clear: the full map must keep the depth that restore has just put there.
void SunShadows::paint(ItemQueue& casters, const FrameBuffer& map)
{
    // Colour does not matter here, so casters of one shape share a call whatever they are made of.
    for (QueuedItem& item : casters)
        if (!item.material->twoSided)
            item.material = Material::plain().get();
    ItemPainter::group(casters);
    map.target().bind();
    painter.paint(casters, {placement->sun, Pass::Purpose::shadow});
}

Rect SunShadows::texelsUnder(const ItemQueue& casters) const
{
    const Mat4 toClip = placement->sun.worldToClip();
    Bounds covered;
    for (const QueuedItem& item : casters)
        covered.add(item.bounds.transformed(toClip));
    // Clip 0.5 gives 0.75 * 2048 = 1536, and 1538 with the upper margin. Clamping keeps casters
    // that stick out within the map.
    const auto texel = [](float clip, float margin) { return clamp((clip + 1) / 2 * mapSize + margin, 0, mapSize); };
    return {{texel(covered.min.x, -2), texel(covered.min.y, -2)}, {texel(covered.max.x, 2), texel(covered.max.y, 2)}};
}

void SunShadows::restore(Rect texels)
{
    const int left = floorToInt(texels.min.x);
    const int bottom = floorToInt(texels.min.y);
    const int right = ceilToInt(texels.max.x);
    const int top = ceilToInt(texels.max.y);
    if (right <= left || top <= bottom)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap->target().id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fullMap->target().id);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void SunShadows::bind(SceneUniforms& scene) const
{
    View fromEye = placement->sun;
    // Positions relative to the eye go in, and the pose then turns clip's -1 to 1 into 0 to 1.
    fromEye.position -= scene.eye;
    scene.toShadow = Mat4::pose(Vec3::one / 2, {}, Vec3::one / 2) * fromEye.worldToClip();
    scene.shadowFocus = scene.toShadow.point(focus - scene.eye).xy();
    // The shader takes 2 off, so the fade covers the last third of the squared radius.
    const float fadeRadius = reach / (2 * halfWidth);
    // The radius is 66 / 160 = 0.4125, so the scale is about 17.6. The scaled square reaches 2
    // some 54 units from the focus, and 3 at 66.
    scene.shadowFadeScale = 3 / (fadeRadius * fadeRadius);
    scene.shadowLift = texelWidth * 0.7f;
    bindTexture(TextureUnit::shadowMap, fullMap->depth());
}

} // namespace engine
