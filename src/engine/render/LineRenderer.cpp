/*
 * Turns a path of points into a flat ribbon that is rebuilt for the camera at each draw. Every
 * point yields two vertices, one to either side, and each pair of neighbouring points is joined by
 * two triangles. Width and colour run evenly by point index, not by length along the path.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/EffectLook.h"

namespace engine {

static const Registered<LineRenderer> registered;

LineRenderer::LineRenderer()
{
    castShadows = false;
}

void LineRenderer::describe(Type<LineRenderer>& type)
{
    type.base<Renderer>()
        .field("points", &LineRenderer::path)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("worldSpace", &LineRenderer::worldSpace)
        .field("beam", &LineRenderer::beam);
}

void LineRenderer::setPoints(std::vector<Vec3> points)
{
    path = std::move(points);
}

void LineRenderer::setPointCount(int count)
{
    // A negative count empties the path.
    path.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::setPoint(int index, Vec3 point)
{
    // Throws std::out_of_range for an index outside the path, a negative one included, as the cast
    // makes it huge.
    path.at(static_cast<std::size_t>(index)) = point;
}

Asset<Material> LineRenderer::defaultMaterial(int) const
{
    return materialOf(beam ? EffectLook::soft : EffectLook::square, beam);
}

Vec3 LineRenderer::worldPoint(std::size_t index) const
{
    return worldSpace ? path[index] : object().pointToWorld(path[index]);
}

Bounds LineRenderer::localBounds() const
{
    Bounds inWorld;
    for (std::size_t i = 0; i < path.size(); ++i)
        inWorld.add(Bounds::around(worldPoint(i), Vec3::one * std::max(startWidth, endWidth)));
    // The points were gathered in world space, so the box has to be brought back into the
    // object's.
    return inWorld.transformed(object().matrix().inverse());
}

void LineRenderer::draw(DrawList& list, const Camera& camera)
{
    // Also keeps `last` above zero for the division below.
    if (path.size() < 2)
        return;
    ribbon.vertices.clear();
    ribbon.surfaces.resize(1);
    ribbon.surfaces[0].indices.clear();

    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = worldPoint(i);
        // Runs from the previous point to the next, so that a bend is shared by both segments; the
        // end points use their single neighbour.
        const Vec3 course = worldPoint(std::min(i + 1, last)) - worldPoint(i == 0 ? 0 : i - 1);
        // Under perspective the direction differs from point to point, so each pair of vertices is
        // turned to the eye separately.
        const Vec3 sight = camera.orthographic ? camera.object().forward() : point - camera.object().position();
        const Vec3 side = cross(course, sight).normalized() * (lerp(startWidth, endWidth, t) / 2);
        const Color32 color = Color32::from(lerp(startColor, endColor, t));
        // A beam takes a slice through the middle of its round texture.
        const float u = beam ? 0.5f : t;
        ribbon.vertices.push_back({point - side, -sight.normalized(), color, {u, 1}});
        ribbon.vertices.push_back({point + side, -sight.normalized(), color, {u, 0}});
    }
    // Point i owns vertices 2i and 2i + 1, so segment 1 uses 2, 4, 5 and 2, 5, 3.
    for (std::uint32_t segment = 0; segment < last; ++segment)
        for (const std::uint32_t corner : {0u, 2u, 3u, 0u, 3u, 1u})
            ribbon.surfaces[0].indices.push_back(2 * segment + corner);

    ribbon.changed();
    // The list keeps the address of the member mesh, so this component must outlive the drawing of
    // the list.
    list.push_back({&ribbon, 0, sharedMaterial().get()});
}

} // namespace engine
