#include "engine/render/gpu/CameraPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Occluder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/gpu/SceneUniforms.h"
#include "engine/render/gpu/SidePainter.h"
#include "engine/scene/Callbacks.h"

#include <algorithm>

namespace engine {
namespace {

// Far to near. Water is wide and lies under most of what is near it, so its centre says nothing: it comes first.
float blendingOrder(const QueuedItem& item, float away)
{
    return item.material->shader == Material::Shader::water ? -infinity : -away;
}

// The software rasteriser fills its pictures in squares of this many pixels on a side.
constexpr int rasterTile = 64;

// Those that may show in the part that `view` holds, in the same order.
ItemQueue shownIn(const ItemQueue& items, const View& view)
{
    ItemQueue part;
    const Vec3 sway = Vec3::one * Patches::swayMargin;
    for (const QueuedItem& item : items)
        if (item.bounds.isEmpty() || view.holds({item.bounds.min - sway, item.bounds.max + sway}))
            part.push_back(item);
    return part;
}

// Until the card has done all that came before `fence`.
void waitFor(GLsync fence)
{
    constexpr GLuint64 second = 1'000'000'000;
    while (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, second) == GL_TIMEOUT_EXPIRED) {
    }
}

// Whether drawing these reads a picture that a camera drew.
bool readsTargets(const CameraPainter::Queues& queues)
{
    for (const ItemQueue* queue : {&queues.solid, &queues.seeThrough, &queues.onTop})
        for (const QueuedItem& item : *queue)
            if (const Texture* picture = Shading::pictureOf(*item.material); picture && picture->isRenderTarget())
                return true;
    return false;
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
    // The main view; one drawn over it, such as the weapon's, holds too little to pay for the waits.
    if (side && toScreen && isFirst && target.color && target.width >= 2 * rasterTile) {
        paintSplit(camera, queues, pass, scene, target);
    } else {
        clear(camera, purpose, isFirst);
        draw(camera, queues, pass);
    }
}

void CameraPainter::beginFrame()
{
    if (!side)
        return;
    if (frameBegun)
        glDeleteSync(frameBegun);
    frameBegun = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

CameraPainter::~CameraPainter()
{
    if (frameBegun)
        glDeleteSync(frameBegun);
}

void CameraPainter::draw(const Camera& camera, const Queues& queues, const Pass& pass)
{
    painter.paint(queues.solid, pass);
    if (camera.clear == Camera::Clear::sky)
        paintSky(camera, pass);
    painter.paint(queues.seeThrough, pass);
    painter.paint(queues.onTop, pass);
}

// Each thread draws all that reaches its part, with the same view, in the order in which one would draw the whole.
// The parts meet on a boundary of the rasteriser's squares, so that each square is filled by one thread alone. The
// boundary moves a square at a time towards the part that sent more triangles in the frame before, which stands for
// the vertices shaded, so that both threads end at about the same time; it starts in the middle.
void CameraPainter::paintSplit(const Camera& camera, const Queues& queues, const Pass& pass, const SceneUniforms& scene,
                               const DrawTarget& target)
{
    const int squares = (target.width + rasterTile - 1) / rasterTile;
    if (parting.width != target.width || parting.squares < 1 || parting.squares >= squares)
        parting = {target.width, target.width / 2 / rasterTile};
    const int split = parting.squares * rasterTile;
    const float at = 2.f * static_cast<float>(split) / static_cast<float>(target.width) - 1;
    const View leftView = pass.view.across(-1, at);
    const View rightView = pass.view.across(at, 1);
    const auto partOf = [&](const View& view, Rect area) {
        return Pass{view,           pass.purpose,  pass.fogged,    pass.shadowed, pass.lamps,
                    pass.occlusion, pass.fogStart, pass.windReach, &pass.view,    area};
    };
    const auto queuesIn = [&](const View& view) {
        return Queues{shownIn(queues.solid, view), shownIn(queues.seeThrough, view), shownIn(queues.onTop, view)};
    };
    const Pass left = partOf(leftView, Rect{{0, 0}, {static_cast<float>(split), target.size().y}});
    const Pass right = partOf(rightView, Rect{{static_cast<float>(split), 0}, target.size()});
    const Queues leftQueues = queuesIn(leftView);
    const Queues rightQueues = queuesIn(rightView);

    // The other thread only looks up what it draws with.
    for (const ItemQueue* queue : {&queues.solid, &queues.seeThrough, &queues.onTop})
        painter.sendMeshes(*queue);
    const GLuint shadowMap = pass.shadowed ? shadows.map() : 0;
    device.uploads.drawing = true;
    device.uploads.shared = true;
    // The other context waits until this one has drawn what it reads: the sun's map and the cameras' pictures, when
    // it shows any, or else only what the last frame drew and read.
    GLsync drawnHere = nullptr;
    if (pass.shadowed || readsTargets(rightQueues)) {
        drawnHere = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
    GLsync before = drawnHere ? drawnHere : frameBegun;
    GLsync drawn = nullptr;
    RenderStats drawnThere;
    side->begin([&](SidePainter::Painters& other) {
        if (before)
            waitFor(before);
        other.bind(target);
        // Each part clears its own pixels.
        glEnable(GL_SCISSOR_TEST);
        ItemPainter::scissor(*right.area);
        clear(camera, Pass::Purpose::screen, true);
        other.device.setScene(scene);
        bindTexture(TextureUnit::shadowMap, shadowMap);
        other.cameras.draw(camera, rightQueues, right);
        glDisable(GL_SCISSOR_TEST);
        drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        drawnThere = std::exchange(other.device.stats, {});
    });
    const int trianglesBefore = device.stats.triangles;
    glEnable(GL_SCISSOR_TEST);
    ItemPainter::scissor(*left.area);
    clear(camera, Pass::Purpose::screen, true);
    draw(camera, leftQueues, left);
    glDisable(GL_SCISSOR_TEST);
    // Its own part is filled while the other's is waited for.
    glFlush();
    side->end();
    if (drawnHere)
        glDeleteSync(drawnHere);
    const int leftTriangles = device.stats.triangles - trianglesBefore;
    // A tenth either way is near enough.
    if (leftTriangles * 10 > drawnThere.triangles * 11)
        parting.squares = std::max(parting.squares - 1, 1);
    else if (drawnThere.triangles * 10 > leftTriangles * 11)
        parting.squares = std::min(parting.squares + 1, squares - 1);
    device.uploads.shared = false;
    device.stats.triangles += drawnThere.triangles;
    device.stats.drawCalls += drawnThere.drawCalls;
    device.stats.programsBuilt += drawnThere.programsBuilt;
    device.stats.buildMilliseconds += drawnThere.buildMilliseconds;
    // This context reads the picture next.
    waitFor(drawn);
    glDeleteSync(drawn);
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
    setCapability(GL_SCISSOR_TEST, pass.area.has_value());
    if (pass.area)
        ItemPainter::scissor(*pass.area);
    device.fill(true);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
