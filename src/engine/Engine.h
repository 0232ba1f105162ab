#pragma once

#include "engine/FrameTimes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Settings {
    enum class Display {
        window,
        // Draws into memory, with no display needed.
        offscreen,
        // Draws nothing. The simulation is the same.
        none
    };

    enum class Sound { device, loopback, none };

    // The window's title, and in lower case the name of the user's folders.
    std::string title;
    // Empty: `content` beside the program, or where it was installed.
    std::string contentFolder;
    // Holds save, log and pictures. Empty: the user's XDG folders.
    std::string userFolder;
    Display display = Display::window;
    Sound sound = Sound::device;
    int width = 1280;
    int height = 720;
    // Without one, the global generator is seeded differently on every start.
    std::optional<std::int64_t> seed;
    bool logToConsole = true;
};

// Starts the engine's services and runs their frame. There is one at a time.
class Engine {
public:
    // Throws std::runtime_error, with a message for the player, when the game cannot run here.
    explicit Engine(Settings settings);
    // Gives the quit notice, saves, and destroys every object.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // With the folders filled in.
    static const Settings& settings();
    // From just before the quit notice on.
    static bool isStopping();

    // Runs frames by the wall clock until the game or the player quits.
    void run();
    // One frame of that length.
    void frame(double realSeconds);
    // Whether frames are drawn, if there is a display at all.
    void setDrawing(bool on) { drawing = on; }
    // Wall-clock seconds that the last frame spent drawing.
    double lastDrawTime() const { return drawTime; }
    // Where the last frame's wall time went.
    const FrameTimes& lastFrameTimes() const { return times; }

private:
    struct Services;

    void stepPhysics();
    void draw(PhaseClock& phases);

    std::unique_ptr<Services> services;
    double drawTime = 0;
    FrameTimes times;
    bool drawing = true;
    bool sceneIsNew = false;
};

} // namespace engine
