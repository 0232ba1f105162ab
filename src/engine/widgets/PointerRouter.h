#pragma once

#include "engine/widgets/Widget.h"

#include <map>

namespace engine {

// Turns the mouse and each finger into pointer events. Enter and exit reach the object under the pointer and all
// above it. Down, up and click climb from that object, and stop at the first with a Button or PointerEvents.
class PointerRouter {
public:
    PointerRouter();

    void update();

private:
    using Chain = std::vector<Ref<SceneObject>>;

    struct Track {
        PointerEvent event;
        Chain hovered;
        Chain pressed;
    };

    void followMouse();
    void followTouches();
    void move(Track& track, Vec2 position);
    void hover(Track& track, SceneObject* target);
    void press(Track& track);
    void release(Track& track, bool clicks);
    // Lets go and leaves, without a click.
    void abandon(Track& track);

    Track mouse;
    std::map<int, Track> fingers;
};

} // namespace engine
