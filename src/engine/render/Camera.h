#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Type.h"

namespace engine {

class Texture;
struct View;

// Looks along its object's z. Cameras draw in rising priority.
class Camera : public Component {
public:
    // What a camera starts from: the graded sky, its background colour, or the picture so far with fresh depth.
    enum class Clear { sky, color, depth };
    // Flags for what it keeps of its picture besides the colours, where image effects drawn later can read it.
    // With `depth`, the picture's depth stays in a texture once the camera has drawn, also where a camera after it
    // draws over the same picture. Without, the depth is the renderer's to keep or not.
    enum class DepthTextureMode : std::uint8_t { none = 0, depth = 1 };

    // Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 1000;
    int priority = 0;
    Clear clear = Clear::sky;
    Color background = Color::black;
    LayerMask layers = LayerMask::all;
    // Whether its picture has the sun's shadows.
    bool shadows = true;
    // Whether point and spot lights shine in its picture; the sun and the ambient light always do.
    bool lamps = true;
    DepthTextureMode depthTextureMode = DepthTextureMode::none;
    // By layer; 0 means farClip.
    std::array<float, Layer::count> cullDistances{};
    // None: the screen.
    Asset<Texture> target;
    // Of an orthographic camera whose picture is only ever shown within the disc that fits in it: what lies wholly
    // outside that disc is not drawn, and the picture there keeps only the background.
    bool round = false;
    // Its own fog, in place of the scene's, from `fogStart` to `fogEnd` along its view, hiding at most `fogMost`: a
    // picture from straight above then shows what lies lower as fading into that colour.
    bool ownFog = false;
    Color fogColor = Color::black;
    float fogStart = 0;
    float fogEnd = 100;
    float fogMost = 1;

    bool fogged() const;
    bool keeps(DepthTextureMode flags) const;

    friend constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b)
    {
        return static_cast<DepthTextureMode>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
    }

    // The enabled camera tagged "MainCamera" with the highest priority.
    static Ref<Camera> main();

    // The enabled ones, in the order they draw.
    static std::vector<Ref<Camera>> all();

    // What it sees now, for a picture of that shape.
    View view(Vec2 pixels) const;
    Vec2 pixelSize() const;
    Ray rayThrough(Vec2 screenPoint) const;
    // x and y in pixels, or in 0..1 for the viewport; z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    bool sees(const Bounds& bounds) const;

    // Draws into `target` at once, even while disabled.
    void render();

    static void describe(Type<Camera>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
