#include "engine/render/gpu/CameraPainter.h"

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
    for (const ItemQueue* queue : {&queues.solid, &queues.seeThrough, &queues.onTop})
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
    painter.paint(queues.solid, pass);
    if (camera.clear == Camera::Clear::sky)
        paintSky(camera, pass);
    painter.paint(queues.seeThrough, pass);
    painter.paint(queues.onTop, pass);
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
    ItemPainter::group(queues.solid);
    std::ranges::stable_sort(queues.seeThrough, {}, &QueuedItem::order);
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
