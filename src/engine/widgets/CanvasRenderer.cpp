/*
 * Draws a world canvas as part of the scene. For each camera, draw() lays the page out anew,
 * paints it at a density that suits the camera's distance, and lists the resulting meshes under
 * the object's matrix.
 */
#include "engine/widgets/CanvasRenderer.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"

namespace engine {
namespace {

// Nothing, once the canvas has gone, moved below another or become a screen canvas.
Page pageOf(Ref<Canvas> canvas)
{
    const bool shown = canvas && canvas->space == Canvas::Space::world && &canvas->root() == canvas.get();
    return Page(shown ? std::vector{canvas.get()} : std::vector<Canvas*>{});
}

} // namespace

Bounds CanvasRenderer::localBounds() const
{
    Bounds bounds;
    // Named so that the page outlives the loop over its items.
    const Page page = pageOf(get<Canvas>());
    for (const PageItem& item : page.items()) {
        const Rect frame = Placement::frameOf(*item.parts.widget);
        bounds.add(Bounds{toVec3(frame.min), toVec3(frame.max)}.transformed(item.toPage));
    }
    return bounds;
}

float CanvasRenderer::densityIn(const Camera& camera) const
{
    constexpr float mostPixelsPerUnit = 256;
    // The near plane is the least distance, which keeps the divisor below from reaching zero when
    // a perspective camera stands on the canvas.
    const float away = std::max(distance(camera.object().position(), object().position()), camera.nearClip);
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : away * std::tan(camera.fieldOfView * degToRad / 2);
    // At distance 10, a field of view of 60 degrees sees about 11.5 units, so a picture 1080
    // pixels high gives an unscaled canvas about 94 pixels for each unit.
    return std::min(object().matrix().column(1).length() * camera.pixelSize().y / (2 * halfHeight), mostPixelsPerUnit);
}

void CanvasRenderer::draw(DrawList& list, const Camera& camera)
{
    // Off the pixel grid, pictures look best when they are filtered down a little.
    constexpr float oversampling = 1.25f;
    batches.begin();
    paintPage(pageOf(get<Canvas>()).items(), densityIn(camera) * oversampling, batches);
    for (const DrawItem& item : batches.finish())
        list.push_back({item.mesh, 0, item.material, object().matrix()});
}

} // namespace engine
