#pragma once

namespace engine {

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
};

} // namespace engine
