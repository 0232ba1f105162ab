#pragma once

#include <cstddef>

namespace engine {

// What drawing cost, over all passes: shadows, cameras, effects and the overlay.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
    // Shader programs compiled, and meshes and textures sent to the card, with the wall time that took; and that of
    // painting sprites on their first use.
    int programsBuilt = 0;
    double buildMilliseconds = 0;
    int uploads = 0;
    std::size_t uploadBytes = 0;
    double uploadMilliseconds = 0;
    double paintMilliseconds = 0;
    // Pictures of cameras' targets copied for reading.
    int targetCopies = 0;

    // Of the last frame or screen picture that was drawn.
    static RenderStats lastFrame();
    // Returns once everything asked of the graphics card so far is drawn. For timing.
    static void waitForGpu();
};

} // namespace engine
