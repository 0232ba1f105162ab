#pragma once

namespace engine {

// What drawing cost, over all passes: shadows, cameras, effects and the overlay.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;

    // Of the last frame or screen picture that was drawn.
    static RenderStats lastFrame();
    // Returns once everything asked of the graphics card so far is drawn. For timing.
    static void waitForGpu();
};

} // namespace engine
