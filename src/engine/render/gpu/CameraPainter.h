#pragma once

#include "engine/core/Ref.h"
#include "engine/render/gpu/SunShadows.h"

namespace engine {

class Renderer;
class SidePainter;

// Draws what one camera sees: shadows, solid surfaces, the sky, then whatever is see-through.
class CameraPainter {
public:
    struct Queues {
        ItemQueue solid;
        ItemQueue seeThrough;
        ItemQueue onTop;
    };

    CameraPainter(Device& shared, ItemPainter& itemPainter);
    ~CameraPainter();
    CameraPainter(const CameraPainter&) = delete;
    CameraPainter& operator=(const CameraPainter&) = delete;

    // Before a frame draws anything.
    void beginFrame();

    // From then on, the screen's cameras are drawn in two parts side by side, the right one by `side`.
    void drawWith(SidePainter* other) { side = other; }

    // `purpose` is the screen or a texture. The first camera of the screen decides where shadows fall.
    void paint(Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst);
    // While a scene loads: readies what the camera may show of these, wherever it looks.
    void prepare(Camera& camera, Pass::Purpose purpose, std::span<const Ref<Renderer>> renderers);

    // Into the bound target, once it is cleared.
    void draw(const Camera& camera, const Queues& queues, const Pass& pass);

private:
    static Queues collect(const Camera& camera, const View& view, const Occlusion& occlusion);
    void paintScene(const Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst);
    void paintSplit(const Camera& camera, const Queues& queues, const Pass& pass, const SceneUniforms& scene,
                    const DrawTarget& target);
    void paintSky(const Camera& camera, const Pass& pass);

    Device& device;
    ItemPainter& painter;
    SunShadows shadows;
    bool hasShadows = false;
    SidePainter* side = nullptr;
    // Passed once the card has done all that came before the frame, with its reads of the screen's picture.
    GLsync frameBegun = nullptr;
    // Where the screen's picture was last parted: its width, and the squares of the rasteriser left of the boundary.
    struct Parting {
        int width = 0;
        int squares = 0;
    } parting;
};

} // namespace engine
