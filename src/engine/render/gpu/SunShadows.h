#pragma once

#include "engine/render/View.h"
#include "engine/render/gpu/ItemPainter.h"

namespace engine {

class Camera;

// The sun's shadow map around the camera. What stands still is drawn once into a map that is kept until the camera has
// gone some way; each frame only adds what moves to a copy of it.
class SunShadows {
public:
    SunShadows(Device& shared, ItemPainter& itemPainter) : device(shared), painter(itemPainter) {}

    void update(const Camera& camera, const View& view, Vec3 sunDirection);
    // After update.
    const View& covered() const { return placement->sun; }
    // Lets the shaders of a view with `scene.eye` read the map. After update.
    void bind(SceneUniforms& scene) const;

private:
    // Where the map lies, and the camera's view at the time it was laid there.
    struct Placement {
        View sun;
        View camera;
        Vec3 direction;
        Vec3 focus;
    };

    struct Casters {
        ItemQueue still;
        ItemQueue moving;
        // Changes when the still ones do.
        std::uint64_t signature = 0;
    };

    static Placement place(const View& view, Vec3 focus, Vec3 sunDirection);
    Casters findCasters(const Camera& camera) const;
    void paint(ItemQueue& casters, const FrameBuffer& map);
    Rect texelsUnder(const ItemQueue& casters) const;
    void restore(Rect texels);

    Device& device;
    ItemPainter& painter;
    std::optional<Placement> placement;
    std::optional<std::uint64_t> stillSignature;
    std::optional<FrameBuffer> stillMap;
    std::optional<FrameBuffer> fullMap;
    // Where the full map differs from the still one.
    Rect overdrawn;
    Vec3 focus;
};

} // namespace engine
