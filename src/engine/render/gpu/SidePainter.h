#pragma once

#include "engine/host/Screen.h"
#include "engine/render/gpu/CameraPainter.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// A second context, current on a thread of its own, which draws a part of a picture while the frame's thread draws the
// rest. A software rasteriser shades the vertices and sets up the triangles of each draw call on the thread that sends
// it, so two contexts do that work in parallel. The copies of meshes and textures are shared; the programs are its
// own, as their uniforms belong to them.
class SidePainter {
public:
    // What draws on the other thread.
    struct Painters {
        explicit Painters(Uploads& uploads);

        // Binds a frame buffer of this context's with the textures of `target`, which is one of the other's.
        void bind(const DrawTarget& target);

        Device device;
        ItemPainter items{device};
        CameraPainter cameras{device, items};
        GlFramebuffer buffer;
    };

    // None without a window, where a second context cannot be made, or where it would not draw on its own thread.
    static std::unique_ptr<SidePainter> start(Uploads& uploads);
    ~SidePainter();
    SidePainter(const SidePainter&) = delete;
    SidePainter& operator=(const SidePainter&) = delete;

    // Hands the other thread `job`, once it is idle.
    void begin(std::function<void(Painters&)> job);
    // Waits until the job has returned, and throws what it threw.
    void end();

private:
    explicit SidePainter(std::unique_ptr<Screen::SideContext> made);
    void work(Uploads& uploads, bool& usable);

    std::unique_ptr<Screen::SideContext> context;
    std::mutex guard;
    std::condition_variable woken;
    std::condition_variable done;
    std::function<void(Painters&)> task;
    bool busy = false;
    bool started = false;
    bool stopping = false;
    std::exception_ptr thrown;
    std::thread thread;
};

} // namespace engine
