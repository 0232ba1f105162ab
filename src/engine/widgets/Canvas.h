#pragma once

#include "engine/scene/Type.h"

namespace engine {

class Camera;

// Lays out and draws the widgets below it. While it is disabled they are neither seen nor pressed, but their other
// components run on. A canvas below another one only adds that switch and its own order.
class Canvas : public Component {
public:
    // A world canvas is a flat page in the scene, as large as its object's Widget and read along +z.
    enum class Space { screen, world };

    Space space = Space::screen;
    // Higher is in front. Below another canvas, 0 keeps that one's order.
    int order = 0;
    Vec2 referenceSize{1280, 720};
    // 0 scales with the screen's width, 1 with its height. Without one, the whole reference size always fits.
    std::optional<float> match;
    // Through which the pointer reaches a world canvas; none means the main camera.
    Ref<Camera> camera;

    // Pixels for each canvas unit.
    float scaleFactor() const;
    // The topmost canvas at or above it, whose space and scale hold for everything below.
    const Canvas& root() const;
    // The camera through which a world canvas is pressed, if that is enabled.
    Ref<Camera> pointerCamera() const;

    // The topmost canvases of active objects, enabled or not, oldest first.
    static std::vector<Canvas*> roots();

    ~Canvas() override;
    static void describe(Type<Canvas>& type);

private:
    void onCreate() override;
};

} // namespace engine
