#include "engine/render/gpu/CameraPainter.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Occluder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/gpu/SceneUniforms.h"
#include "engine/scene/Callbacks.h"

#include <algorithm>

namespace engine {
namespace {

// Far to near. Water is wide and lies under most of what is near it, so its centre says nothing: it comes first.
float blendingOrder(const QueuedItem& item, float away)
{
    return item.material->shader == Material::Shader::water ? -infinity : -away;
}

// Things that lie wholly beyond all the rest, and this many times further than the near plane at least, are drawn in
// the last part of the depth range, measured from where they begin. Measured from the near plane, two surfaces close
// together far away (a world's seas and its shores, seen from a window) would fall into the same steps of depth and
// break their edge into stairs.
constexpr float distantReach = 1000;
constexpr float nearShare = 1 - 1.f / 64;
// Their near plane stands at this share of where they begin: waves and swaying bring a surface nearer as it is drawn
// than its mesh lies, and the crests of a far sea looked down on would otherwise be cut off. Halving it makes the far
// part's steps of depth twice as coarse, still far finer than those measured from the camera's own near plane.
constexpr float distantNearPlane = 0.5f;

// Meshes with up to this many vertices, such as pictures, are measured by their corners.
constexpr std::size_t fewVertices = 24;

// The nearest and farthest depth of an item along the view: of its corners when it has few, or else within both the
// box of its renderer and the ball about its mesh, which holds a turned round thing more tightly.
std::pair<float, float> depthSpan(const View& view, const QueuedItem& item)
{
    const Vec3 along = view.forward;
    const Mat4& pose = item.pose;
    const auto depthOf = [&](Vec3 point) { return dot(pose.point(point) - view.position, along); };
    if (item.mesh->vertices.size() <= fewVertices) {
        std::pair span{infinity, -infinity};
        for (const Vertex& vertex : item.mesh->vertices) {
            const float depth = depthOf(vertex.position);
            span = {std::min(span.first, depth), std::max(span.second, depth)};
        }
        return span;
    }
    const Vec3 half = item.bounds.size() / 2;
    const float middle = dot(item.bounds.center() - view.position, along);
    const float spread = std::abs(along.x) * half.x + std::abs(along.y) * half.y + std::abs(along.z) * half.z;
    const float scale = std::max({pose.column(0).length(), pose.column(1).length(), pose.column(2).length()});
    const float ballMiddle = depthOf(item.mesh->bounds().center());
    const float radius = item.mesh->reach() * scale;
    return {std::max(middle - spread, ballMiddle - radius), std::min(middle + spread, ballMiddle + radius)};
}

// Where the distant things begin, or 0 if none lie far enough beyond all the others.
float distantFrom(const View& view, std::initializer_list<const ItemQueue*> queues)
{
    if (view.lens.orthographic)
        return 0;
    std::vector<std::pair<float, float>> spans;
    for (const ItemQueue* queue : queues)
        for (const QueuedItem& item : *queue)
            spans.push_back(depthSpan(view, item));
    std::ranges::sort(spans);
    float reach = -infinity;
    for (const auto& [nearest, farthest] : spans) {
        if (nearest > reach && nearest >= view.lens.nearClip * distantReach)
            return nearest;
        reach = std::max(reach, farthest);
    }
    return 0;
}

void clear(const Camera& camera, Pass::Purpose purpose, bool isFirst)
{
    const Color color = camera.background;
    const bool toScreen = purpose == Pass::Purpose::screen;
    if (camera.clear == Camera::Clear::color)
        DrawTarget::clearColor(toScreen ? color.withAlpha(0) : color.shaded(color.a));
    else if (camera.clear == Camera::Clear::depth && toScreen && isFirst)
        DrawTarget::clearColor(Color::clear);
    DrawTarget::clearDepth();
}

} // namespace

CameraPainter::CameraPainter(Device& shared, ItemPainter& itemPainter)
    : device(shared), painter(itemPainter), shadows(shared, itemPainter)
{}

void CameraPainter::paint(Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst)
{
    Callbacks::toEnabled(camera.object(), Callbacks::preRender);
    paintScene(camera, target, purpose, isFirst);
    Callbacks::toEnabled(camera.object(), Callbacks::postRender);
}

void CameraPainter::paintScene(const Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst)
{
    const View view = camera.view(target.size());
    const Occlusion occlusion(view);
    const Queues queues = collect(camera, view, occlusion);
    for (const ItemQueue* queue :
         {&queues.solid, &queues.seeThrough, &queues.onTop, &queues.distantSolid, &queues.distantSeeThrough})
        painter.sendPictures(*queue);

    const Ref<Light> sun = brightestSun();
    const bool toScreen = purpose == Pass::Purpose::screen;
    if (toScreen && isFirst) {
        hasShadows = camera.shadows && sun && sun->shadows;
        if (hasShadows)
            shadows.update(camera, view, sun->object().forward());
    }

    SceneUniforms scene = SceneUniforms::of(view);
    scene.setAir(Lighting::current(), camera.background);
    if (camera.ownFog)
        scene.setFog(camera.fogColor, camera.fogStart, camera.fogEnd, camera.fogMost);
    scene.setWind();
    const View* shadowed = toScreen && hasShadows ? &shadows.covered() : nullptr;
    const Pass pass{view,       purpose,          camera.fogged(), shadowed, camera.lamps ? Lamps(view) : Lamps(),
                    &occlusion, scene.fogStart(), scene.windReach};
    if (sun)
        scene.setSun(*sun);
    if (pass.shadowed)
        shadows.bind(scene);
    device.setScene(scene);

    target.bind();
    clear(camera, purpose, isFirst);
    const bool split = queues.distantFrom > 0;
    if (split)
        glDepthRangef(0, nearShare);
    painter.paint(queues.solid, pass);
    if (split) {
        const View distant = view.beyond(queues.distantFrom * distantNearPlane);
        SceneUniforms farScene = scene;
        farScene.toClip = SceneUniforms::of(distant).toClip;
        device.setScene(farScene);
        glDepthRangef(nearShare, 1);
        const Pass farPass{distant,    purpose,        pass.fogged,   pass.shadowed,
                           pass.lamps, pass.occlusion, pass.fogStart, pass.windReach};
        painter.paint(queues.distantSolid, farPass);
        // The sky lies at the very end of both ranges.
        if (camera.clear == Camera::Clear::sky)
            paintSky(camera, pass);
        painter.paint(queues.distantSeeThrough, farPass);
        device.setScene(scene);
        glDepthRangef(0, nearShare);
    } else if (camera.clear == Camera::Clear::sky) {
        paintSky(camera, pass);
    }
    painter.paint(queues.seeThrough, pass);
    painter.paint(queues.onTop, pass);
    if (split)
        glDepthRangef(0, 1);
}

void CameraPainter::prepare(Camera& camera, Pass::Purpose purpose, std::span<const Ref<Renderer>> renderers)
{
    const View view = camera.view(camera.pixelSize());
    const Ref<Light> sun = brightestSun();
    const bool shadowsFall = purpose == Pass::Purpose::screen && camera.shadows && sun && sun->shadows;
    // Only whether it is there matters to the programs.
    const Pass pass{view, purpose, camera.fogged(), shadowsFall ? &view : nullptr};

    ItemQueue items;
    DrawList list;
    for (const Ref<Renderer>& renderer : renderers) {
        const Bounds bounds = renderer->bounds();
        if (!renderer || renderer->isOnPage() || !view.reaches(bounds, renderer->object().layer()))
            continue;
        list.clear();
        renderer->draw(list, camera);
        for (const DrawItem& drawn : list)
            if (QueuedItem item(drawn, bounds);
                item.shows() && !(camera.target && item.material->texture == camera.target))
                items.push_back(item);
    }
    // The first frame shows these.
    std::stable_partition(items.begin(), items.end(),
                          [&](const QueuedItem& item) { return view.mayShow(item.bounds); });
    painter.prepare(items, pass);
    if (shadowsFall)
        painter.prepare(items, {view, Pass::Purpose::shadow});
    if (camera.clear == Camera::Clear::sky) {
        device.prepare("screen.vert", "sky.frag", Lighting::current().stars > 0 ? "STARS" : "").use();
        device.fillTrial(FrameBuffer::Layout::colorAndDepth, true);
    }
}

CameraPainter::Queues CameraPainter::collect(const Camera& camera, const View& view, const Occlusion& occlusion)
{
    std::vector<const Stage::Entry*> inView;
    // A map or a weapon's camera draws few layers, and most renderers are then left out by theirs alone.
    for (const Stage::Entry& entry : Stage::entries())
        if (view.layers.contains(entry.layer) && view.mayShow(entry.bounds) && view.reaches(entry.bounds, entry.layer))
            inView.push_back(&entry);
    std::ranges::sort(inView, {}, &Stage::Entry::serial);

    const auto awayOf = [&](const Stage::Entry& entry) {
        const Vec3 offset = entry.bounds.center() - view.position;
        return view.lens.orthographic ? dot(offset, view.forward) : offset.length();
    };
    // A hall that holds the eye comes after the solid things that lie wholly inside it, which stand before its walls,
    // and before all the others, which its walls mostly hide: the depth test then passes over those.
    std::vector<const Stage::Entry*> halls;
    for (const Stage::Entry* entry : inView)
        if (entry->renderer->encloses && !view.lens.orthographic && entry->bounds.contains(view.position))
            halls.push_back(entry);
    const auto isHall = [&](const Stage::Entry& entry) {
        return std::find(halls.begin(), halls.end(), &entry) != halls.end();
    };
    const auto isInside = [&](const Stage::Entry& entry) {
        return std::any_of(halls.begin(), halls.end(), [&](const Stage::Entry* hall) {
            return hall->bounds.contains(entry.bounds.min) && hall->bounds.contains(entry.bounds.max);
        });
    };
    float insideUpTo = 0;
    if (!halls.empty())
        for (const Stage::Entry* entry : inView)
            if (!isHall(*entry) && isInside(*entry))
                insideUpTo = std::max(insideUpTo, awayOf(*entry));
    const float hallOrder = insideUpTo + 1;
    const auto solidOrder = [&](const Stage::Entry& entry, float away) {
        if (halls.empty() || isInside(entry))
            return isHall(entry) ? hallOrder : away;
        return hallOrder + 1 + away;
    };

    Queues queues;
    DrawList list;
    for (const Stage::Entry* entry : inView) {
        const float away = awayOf(*entry);
        const bool hidden = occlusion.hides(entry->bounds);
        list.clear();
        entry->renderer->draw(list, camera);
        for (const DrawItem& drawn : list) {
            QueuedItem item(drawn, entry->bounds);
            // What is drawn on top shows through walls as well.
            if (!item.shows() || (camera.target && item.material->texture == camera.target) ||
                (hidden && !item.material->onTop))
                continue;
            const bool solid = !item.material->onTop && !item.material->isSeeThrough();
            item.order = solid ? solidOrder(*entry, away) : blendingOrder(item, away);
            (solid ? queues.solid : item.material->onTop ? queues.onTop : queues.seeThrough).push_back(item);
        }
    }
    // See-through things count too: one that lay partly nearer and partly further could be drawn neither before the
    // distant things nor after them.
    queues.distantFrom = distantFrom(view, {&queues.solid, &queues.seeThrough});
    if (queues.distantFrom > 0) {
        const auto isDistant = [&](const QueuedItem& item) {
            return depthSpan(view, item).first >= queues.distantFrom;
        };
        for (const auto& [from, to] : {std::pair{&queues.solid, &queues.distantSolid},
                                       std::pair{&queues.seeThrough, &queues.distantSeeThrough}}) {
            std::ranges::copy_if(*from, std::back_inserter(*to), isDistant);
            std::erase_if(*from, isDistant);
        }
    }
    ItemPainter::group(queues.solid);
    ItemPainter::group(queues.distantSolid);
    std::ranges::stable_sort(queues.seeThrough, {}, &QueuedItem::order);
    std::ranges::stable_sort(queues.distantSeeThrough, {}, &QueuedItem::order);
    std::ranges::stable_sort(queues.onTop, {}, &QueuedItem::order);
    return queues;
}

void CameraPainter::paintSky(const Camera& camera, const Pass& pass)
{
    const View& view = pass.view;
    const Vec2 spread = camera.orthographic ? view.lens.spread / (2 * view.lens.spread.y) : view.lens.spread;
    Program& program = device.use("screen.vert", "sky.frag", Lighting::current().stars > 0 ? "STARS" : "");
    program.set("across", packed(view.right * spread.x));
    program.set("upward", packed(view.up * spread.y));
    program.set("alphaMix", pass.purpose == Pass::Purpose::screen ? Color{0, 1} : Color{1, 0});
    device.fill(true);
}

} // namespace engine
