#pragma once

#include "engine/input/DeviceEvents.h"

namespace engine {

class Node;

// The controls that drive one action.
struct Bindings {
    template <class Control>
    struct Bound {
        Control control;
        // -1 for a control that drives an axis backwards.
        float direction = 1;
    };

    std::vector<Bound<Key>> keys;
    std::vector<Bound<MouseButton>> mouse;
    std::vector<Bound<PadButton>> pad;
    std::vector<Bound<PadAxis>> sticks;

    static Bindings read(const Node& node);
    // Throws for an unknown action.
    static const Bindings& of(std::string_view action);

    // For prompts: the first control on that device, or the first of each direction. Empty when there is none.
    std::string name(InputDevice device) const;
};

} // namespace engine
