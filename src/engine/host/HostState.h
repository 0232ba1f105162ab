#pragma once

namespace engine {

class Window;

// What Host, Screen and Application share. Private to this folder.
struct HostState {
    // None without a display.
    Window* window = nullptr;
    int width = 1;
    int height = 1;
    int frameRate = 0;
    int captureFrameRate = 0;
    bool fullScreen = false;
    bool wantsMouse = false;
    bool cursorVisible = true;
    bool cursorConfined = false;
    bool focused = true;
    bool minimised = false;
    bool runsInBackground = true;
    bool quitRequested = false;

    static HostState& current()
    {
        static HostState state;
        return state;
    }
};

} // namespace engine
