#pragma once

#include "game.h"

class uiPanel;

// The stack of open panels. It stops game time while any of them pauses, and shows only the top one.
class uiManagement {
public:
    // In the order they were opened. A panel that was opened twice is listed twice.
    static inline std::vector<Ref<uiPanel>> uiList;

    static void PanelOpened(Ref<uiPanel> panel);
    static void PanelClosed(Ref<uiPanel> panel);
    static void ListUpdated();

    // Whether a panel opened or closed in this frame. The press that did it must not act on another panel as well.
    static bool changedThisFrame() { return lastChange == Time::frame(); }
    // Whether this frame's presses are meant for the screen on that object: no other panel is on top, or just was.
    static bool hasInput(const SceneObject& screen);

private:
    static Routine UpdateCanvasDelayed(Ref<Canvas> a_Canvas);

    static inline std::int64_t lastChange = -1;
};
