#pragma once

#include "engine/render/gpu/CameraPainter.h"
#include "engine/render/gpu/Finisher.h"

namespace engine {

// Draws whole frames: the cameras with a target, those of the screen, the image effects, the overlay.
// Needs a current OpenGL ES 3 context for as long as it lives.
class FramePainter {
public:
    void paintWindow();
    void paintOffscreen();
    Picture capture(int scale);
    void paintTarget(Camera& camera);
    Picture readTarget(const Asset<Texture>& target);
    PixelSize drawnSize(const Texture& target) const { return device.uploads.sizeOf(target); }

    const RenderStats& lastStats() const { return stats; }
    // Of the last frame: the depth of the last camera of the screen that keeps its depth, or 0 when none does.
    GLuint pictureDepth() const { return keptDepth; }
    // Frees the meshes and textures that the next frame does not use.
    void forgetScene() { device.uploads.expireAll(); }
    // Once a scene has loaded: compiles the programs that its cameras may draw it with, and sends its meshes to the
    // card. Gives how many programs that built.
    int prepareScene();

private:
    void paintFrame(const DrawTarget& screen);
    void paintCameras(const DrawTarget& screen);
    ItemQueue collectOverlay(const DrawTarget& screen);
    void paintOverlay(const ItemQueue& queue, const DrawTarget& screen);

    Device device;
    ItemPainter items{device};
    CameraPainter cameras{device, items};
    Finisher finisher{device};
    std::optional<FrameBuffer> scene;
    std::optional<FrameBuffer> offscreen;
    RenderStats stats;
    GLuint keptDepth = 0;
};

} // namespace engine
