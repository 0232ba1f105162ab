#pragma once

#include <memory>

namespace engine {

// Pointer events, focus and layout of all canvases.
class WidgetSystem {
public:
    WidgetSystem();
    ~WidgetSystem();
    WidgetSystem(const WidgetSystem&) = delete;
    WidgetSystem& operator=(const WidgetSystem&) = delete;

    void handleInput();
    void layout();
    // While a scene loads: paints the large pictures of the pages that it keeps hidden, such as a map, so that the
    // frame that first shows one need not.
    void prepareScene();

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace engine
