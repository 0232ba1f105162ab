#pragma once

#include "engine/core/Ref.h"
#include "engine/render/gpu/SunShadows.h"

namespace engine {

class Renderer;

// Draws what one camera sees: shadows, solid surfaces, the sky, then whatever is see-through.
class CameraPainter {
public:
    CameraPainter(Device& shared, ItemPainter& itemPainter);

    // `purpose` is the screen or a texture. The first camera of the screen decides where shadows fall.
    void paint(Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst);
    // While a scene loads: readies what the camera may show of these, wherever it looks.
    void prepare(Camera& camera, Pass::Purpose purpose, std::span<const Ref<Renderer>> renderers);

private:
    struct Queues {
        ItemQueue solid;
        ItemQueue seeThrough;
        ItemQueue onTop;
        // What lies wholly beyond all the rest, from `distantFrom` on; empty when nothing does, far enough off.
        ItemQueue distantSolid;
        ItemQueue distantSeeThrough;
        float distantFrom = 0;
    };

    static Queues collect(const Camera& camera, const View& view, const Occlusion& occlusion);
    void paintScene(const Camera& camera, const DrawTarget& target, Pass::Purpose purpose, bool isFirst);
    void paintSky(const Camera& camera, const Pass& pass);

    Device& device;
    ItemPainter& painter;
    SunShadows shadows;
    bool hasShadows = false;
};

} // namespace engine
