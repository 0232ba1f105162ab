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

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace engine
