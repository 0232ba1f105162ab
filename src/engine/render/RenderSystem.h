#pragma once

#include <memory>

namespace engine {

class FramePainter;

// Draws the cameras and the overlay.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Particles, and who is seen by a camera. Runs with or without a display.
    void simulate();
    void draw();
    // Once a scene has loaded, so that the frames that first show its parts need not build them.
    void prepareScene();

private:
    // None without a display.
    std::unique_ptr<FramePainter> painter;
};

} // namespace engine
