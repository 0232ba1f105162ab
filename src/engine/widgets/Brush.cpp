/*
 * Turns the items of a page into triangles for the batches. paintPage() gives each graphic its own
 * brush, and the graphic calls back into Brush::paint() with rectangles in its own space. A
 * rectangle becomes a polygon that is cut, moved to page space, clipped and split into triangles.
 * These wait in the brush until the texture changes or the brush ends, so the batches must outlive
 * it.
 */
#include "engine/widgets/Brush.h"

#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// A page paints with a brush for each of its objects, in every frame: the corners' room passes from one to the next.
thread_local std::vector<Vertex> spareTriangles;
thread_local std::vector<Vertex> sparePolygon;

void cutPolygon(std::vector<Vertex>& polygon, Brush::Cut cut)
{
    const auto depth = [&](const Vertex& corner) { return dot(corner.position.xy() - cut.point, cut.inward); };
    // An empty polygon passes this test too, so back() below has a corner to return even after an
    // earlier cut has removed everything.
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return depth(corner) >= 0; }))
        return;
    std::vector<Vertex> kept;
    Vertex from = polygon.back();
    for (const Vertex& to : polygon) {
        // The edge crosses the line only if its ends differ here, so the division cannot be by
        // zero. Depths of 3 and -1 give t = 3 / 4, three quarters of the way along.
        if ((depth(from) > 0) != (depth(to) > 0)) {
            const float t = depth(from) / (depth(from) - depth(to));
            kept.push_back({lerp(from.position, to.position, t), to.normal, to.color, lerp(from.uv, to.uv, t)});
        }
        if (depth(to) > 0)
            kept.push_back(to);
        from = to;
    }
    polygon = std::move(kept);
}

void paintModel(const PageItem& item, Batches& batches)
{
    const MeshRenderer& model = *item.parts.model;
    const Bounds bounds = model.bounds();
    const Color tint = model.tint.withAlpha(model.tint.a * item.alpha);
    // Surfaces have their own materials, so each becomes a batch of its own. Without a mesh,
    // nothing is added.
    for (int surface = 0; model.mesh() && surface < countOf(model.mesh()->surfaces); ++surface)
        batches.addModel(
            {{model.mesh().get(), surface, model.sharedMaterial(surface).get(), item.toPage, tint}, item.clip},
            {bounds.min.xy(), bounds.max.xy()});
}

void paintGraphic(const Graphic* graphic, const PageItem& item, float pageDensity, Batches& batches)
{
    if (!graphic || !item.parts.widget)
        return;
    const Color color = graphic->color * graphic->tint * Color::white.withAlpha(item.alpha);
    const Vec3 right = item.toPage.column(0);
    const Vec3 up = item.toPage.column(1);
    const float scale = std::max(right.length(), up.length());
    // Tested after rounding to eight bits, so a graphic too faint to show costs no triangles. The
    // scale is a divisor below.
    if (Color32::from(color).a == 0 || scale <= 0)
        return;

    // Whatever is turned or scaled is likely to be moving, and would tremble if it were fitted to pixels.
    const auto isPlain = [&](float axis) { return std::abs(axis / scale - 1) < 1e-5f; };
    // Crisp needs a screen canvas, axes that are neither turned, mirrored nor unevenly scaled, and
    // the root's own scale.
    const bool crisp = item.isOnScreenCanvas() && isPlain(right.x) && isPlain(up.y) &&
                       std::abs(scale / item.root->object().matrix().column(0).x - 1) < 1e-3f;
    constexpr float stepsPerDoubling = 3;
    // Rounds the density up to a third of a doubling, so that gradual scaling asks for few
    // different sizes: 100 becomes about 102. The 0.01 keeps a value already on a step, such as
    // 64, from being pushed to the next by rounding errors.
    const float stepped =
        std::exp2(std::ceil(std::log2(scale * pageDensity) * stepsPerDoubling - 0.01f) / stepsPerDoubling);
    Brush brush(batches, item.toPage, crisp ? scale : stepped, crisp, item.clip);
    graphic->paint(brush, Placement::frameOf(*item.parts.widget), color);
}

} // namespace

Brush::Brush(Batches& target, const Mat4& pose, float pixelsPerUnit, bool onPixels, std::optional<Rect> pageClip)
    : density(pixelsPerUnit), crisp(onPixels), batches(target), toPage(pose), clip(pageClip),
      triangles(std::move(spareTriangles)), polygon(std::move(sparePolygon))
{
    triangles.clear();
}

// The flush has to come first, while the brush still holds its last triangles. The vectors then go
// back with their room for the next brush.
Brush::~Brush()
{
    flush();
    spareTriangles = std::move(triangles);
    sparePolygon = std::move(polygon);
}

Vec2 Brush::fromPixels(Vec2 pixel) const
{
    // Undoes toPixels() by an offset and one division, which is enough because a crisp brush's
    // axes are straight and its density is their scale.
    return (pixel - toPage.column(3).xy()) / density;
}

Rect Brush::snapped(Rect rect) const
{
    if (!crisp)
        return rect;
    // The bias keeps an edge that falls between two pixels from flickering with rounding errors.
    const auto rounded = [](Vec2 pixel) { return Vec2{std::floor(pixel.x + 0.51f), std::floor(pixel.y + 0.51f)}; };
    const Vec2 low = rounded(toPixels(rect.min));
    const Vec2 high = rounded(toPixels(rect.max));
    // Edges at 10.2 and 10.4 both round to 10; the upper one is then moved to 11.
    return {fromPixels(low), fromPixels({std::max(high.x, low.x + 1), std::max(high.y, low.y + 1)})};
}

void Brush::paint(const Asset<Texture>& texture, Rect rect, Rect uv, Color color)
{
    // The waiting triangles belong to the old texture and must leave before `current` changes.
    if (texture != current)
        flush();
    current = texture;
    // Passes the size in pixels that the whole texture would have: 100 units showing half its
    // width at density 2 make 400.
    if (texture && texture->isRenderTarget() && uv.size().x > 0 && uv.size().y > 0)
        texture->showAt(Vec2{rect.size().x / uv.size().x, rect.size().y / uv.size().y} * density);

    const Color32 shade = Color32::from(color);
    polygon.resize(4);
    std::size_t next = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        polygon[next++] = {toVec3(rect.min + rect.size() * corner), Vec3::back, shade, uv.min + uv.size() * corner};
    for (const Cut& cut : cuts)
        cutPolygon(polygon, cut);
    for (Vertex& corner : polygon)
        corner.position = toPage.point(corner.position);
    // The brush's own cuts are in the object's space, the clip in the page's, hence one before and
    // one after the move.
    if (clip)
        for (const Cut cut : {Cut{clip->min, {1, 0}}, {clip->min, {0, 1}}, {clip->max, {-1, 0}}, {clip->max, {0, -1}}})
            cutPolygon(polygon, cut);
    // Cuts leave the polygon convex, so a fan from its first corner fills it: five corners make
    // three triangles, and fewer than three make none.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Brush::flush()
{
    batches.add(current, triangles);
    triangles.clear();
}

void paintPage(std::span<const PageItem> items, float pageDensity, Batches& batches)
{
    for (const PageItem& item : items) {
        paintGraphic(item.parts.image, item, pageDensity, batches);
        paintGraphic(item.parts.text, item, pageDensity, batches);
        if (item.parts.model && item.alpha > 0)
            paintModel(item, batches);
    }
}

} // namespace engine
