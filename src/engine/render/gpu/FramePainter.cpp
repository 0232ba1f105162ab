/*
 * Paints whole frames into the window, an offscreen buffer or a capture, and warms up programs
 * when a scene has loaded. A frame runs in a fixed order: overlay items are collected and their
 * pictures sent, cameras with a texture of their own are painted, then the screen's cameras share
 * one picture that the finisher takes to the screen, and the overlay goes on top. The depth
 * texture kept on the way is remembered for the finisher and for callers. The device's counters
 * are handed over and emptied at the end.
 */
#include "engine/render/gpu/FramePainter.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/SceneUniforms.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr auto withDepth = FrameBuffer::Layout::colorAndDepth;
// Of a load, at most, for drawing each program and state once out of sight. Those of the first view come first.
constexpr double trialMilliseconds = 60;
// In pixels, to either side of a page.
constexpr float overlayDepth = 10000;

// Those before the last one that clears its background would only be painted over.
std::vector<Ref<Camera>> screenCameras()
{
    // Say A clears its background, B only depth, C its background and D only depth: the list is
    // emptied at A and again at C, and comes out as C, D. If none clears its background, all are
    // kept.
    std::vector<Ref<Camera>> showing;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (camera->target)
            continue;
        if (camera->clear != Camera::Clear::depth)
            showing.clear();
        showing.push_back(camera);
    }
    return showing;
}

} // namespace

void FramePainter::paintWindow()
{
    paintFrame({0, std::max(Screen::width(), 1), std::max(Screen::height(), 1)});
}

void FramePainter::paintOffscreen()
{
    paintFrame(FrameBuffer::sized(offscreen, Screen::width(), Screen::height(), withDepth).target());
    glFlush();
}

Picture FramePainter::capture(int scale)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // With a largest texture of 16384 and a screen of 1920 by 1080, 16384 / 1920 gives 8, so a
    // scale of 10 becomes 8. The outer max keeps the limit at 1 when the screen alone exceeds the
    // largest texture.
    scale = clampInt(scale, 1, std::max(largest / std::max({Screen::width(), Screen::height(), 1}), 1));
    const FrameBuffer picture(Screen::width() * scale, Screen::height() * scale, withDepth);
    paintFrame(picture.target());
    return picture.read();
}

void FramePainter::paintTarget(Camera& camera)
{
    // A hook may take the texture from the camera while it is being drawn into.
    if (const Asset<Texture> texture = camera.target) {
        cameras.paint(camera, device.uploads.targetFor(texture).target(), Pass::Purpose::texture, true);
        device.uploads.drewInto(*texture);
    }
}

Picture FramePainter::readTarget(const Asset<Texture>& target)
{
    // What is read back is kept whole, even where the interface shows it smaller.
    if (!target->keepsAuthoredSize()) {
        const DrawTarget& drawn = device.uploads.targetFor(target).target();
        // True for any difference in size. The buffer then holds a drawing at the old size, so the
        // cameras that draw into this texture paint it again before it is read.
        const bool smaller =
            PixelSize{drawn.width, drawn.height} != PixelSize{target->picture().width, target->picture().height};
        target->keepAuthoredSize();
        if (smaller)
            for (const Ref<Camera>& camera : Scenes::findAll<Camera>(Search::all))
                if (camera->target == target)
                    paintTarget(*camera);
    }
    return device.uploads.targetFor(target).read();
}

int FramePainter::prepareScene()
{
    const int before = device.prepared;
    device.startTrials(trialMilliseconds);
    // Those that are switched off now may come on at any time.
    const std::vector<Ref<Renderer>> renderers = Scenes::findAll<Renderer>(Search::all);
    for (const Ref<Camera>& camera : Camera::all())
        if (camera->target)
            cameras.prepare(*camera, Pass::Purpose::texture, renderers);
    Finisher::Effects effects;
    for (const Ref<Camera>& camera : screenCameras()) {
        cameras.prepare(*camera, Pass::Purpose::screen, renderers);
        effects.addThoseOf(*camera);
    }
    finisher.prepare(effects);

    // What is shown inside a page.
    ItemQueue paged;
    DrawList list;
    // Renderers on a page need some camera to be asked for their items; without one, none of them
    // is prepared.
    const Ref<Camera> anyCamera = Camera::all().empty() ? Ref<Camera>{} : Camera::all().front();
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer || !renderer->isOnPage() || !anyCamera)
            continue;
        list.clear();
        renderer->draw(list, *anyCamera);
        for (const DrawItem& drawn : list)
            if (QueuedItem item(drawn, {}); item.shows())
                paged.push_back(item);
    }
    const View flat({}, {}, {true, {1, 1}, -overlayDepth, overlayDepth});
    items.prepare(paged, {flat, Pass::Purpose::overlay});
    return device.prepared - before;
}

void FramePainter::paintFrame(const DrawTarget& screen)
{
    // Its pictures go to the card before anything is drawn, when that costs the least.
    const ItemQueue overlay = collectOverlay(screen);
    items.sendPictures(overlay);
    // A copy, so that a hook which adds or removes a camera during painting does not disturb the
    // loops below.
    const std::vector<Ref<Camera>> cameras = Camera::all();
    std::vector<const Texture*> drawn;
    for (const Ref<Camera>& camera : cameras)
        if (camera->target)
            drawn.push_back(camera->target.get());
    device.uploads.fitTargets({Screen::width(), Screen::height()}, screen.size().y / std::max(Screen::size().y, 1.f),
                              drawn);
    for (const Ref<Camera>& camera : cameras)
        paintTarget(*camera);
    paintCameras(screen);
    paintOverlay(overlay, screen);
    device.uploads.endFrame();
    // Emptied as they are read, so that the next frame counts from zero.
    stats = std::exchange(device.stats, {});
    stats.uploads = std::exchange(device.uploads.sent, 0);
    stats.targetCopies = std::exchange(device.uploads.targetsCopied, 0);
    stats.uploadBytes = std::exchange(device.uploads.sentBytes, 0);
    stats.uploadMilliseconds = std::exchange(device.uploads.sendingMilliseconds, 0);
    stats.paintMilliseconds = std::exchange(device.uploads.paintingMilliseconds, 0);
}

void FramePainter::paintCameras(const DrawTarget& screen)
{
    const std::vector<Ref<Camera>> showing = screenCameras();
    if (showing.empty()) {
        keptDepth = 0;
        screen.bind();
        DrawTarget::clearColor(Color::black);
        return;
    }

    FrameBuffer& picture = FrameBuffer::sized(scene, screen.width, screen.height, withDepth);
    Finisher::Effects effects;
    keptDepth = 0;
    for (const Ref<Camera>& camera : showing) {
        // Each camera starts from fresh depth, so that of one that keeps it is set aside first.
        if (keptDepth == picture.depth()) {
            // Say the first camera keeps its depth in T1: before the second draws, T1 is set aside
            // and T2 attached. If the second keeps none, T1 stays the kept one, and a third camera
            // draws over T2 without a swap.
            picture.keepDepth();
            keptDepth = picture.keptDepth();
        }
        cameras.paint(*camera, picture.target(), Pass::Purpose::screen, camera == showing.front());
        effects.addThoseOf(*camera);
        if (camera->keeps(Camera::DepthTextureMode::depth))
            keptDepth = picture.depth();
    }
    finisher.finish(picture, keptDepth, effects, screen);
    device.uploads.copyTargets();
}

ItemQueue FramePainter::collectOverlay(const DrawTarget& screen)
{
    Overlay overlay;
    if (fillOverlay)
        fillOverlay(overlay);

    // Target pixels for one unit of the screen's height, such as 2 when a capture doubles it.
    // Clips are scaled by it because the scissor takes pixels.
    const float scale = screen.size().y / std::max(Screen::size().y, 1.f);
    ItemQueue queue;
    for (const OverlayItem& given : overlay) {
        QueuedItem item(given, {});
        if (given.clip)
            item.clip = Rect{given.clip->min * scale, given.clip->max * scale};
        if (item.shows())
            queue.push_back(item);
    }
    return queue;
}

void FramePainter::paintOverlay(const ItemQueue& queue, const DrawTarget& screen)
{
    if (queue.empty())
        return;

    const float scale = screen.size().y / std::max(Screen::size().y, 1.f);
    // Half the target in page units: 3840 by 2160 at scale 2 gives 960, 540, the same as 1920 by
    // 1080 at scale 1, so a capture lays the page out as the window does.
    const Vec2 middle = screen.size() / (2 * scale);
    const View view(toVec3(middle), {}, {true, middle, -overlayDepth, overlayDepth});
    SceneUniforms uniforms = SceneUniforms::of(view);
    uniforms.setStudioLight();
    device.setScene(uniforms);
    screen.bind();
    // Depth left in the target by earlier drawing could hide the models shown on a page, which are
    // still depth tested.
    DrawTarget::clearDepth();
    items.paint(queue, {view, Pass::Purpose::overlay});
}

} // namespace engine
