/*
 * Runs one job at a time on a second thread that has a GL context of its own. `start` waits until
 * that thread has reported whether it can be used; then `begin` hands over a job, and `end` waits
 * for it and rethrows its failure. One mutex guards the shared state, with `woken` signalling to
 * the worker and `done` signalling back.
 */
#include "engine/render/gpu/SidePainter.h"

#include <optional>

namespace engine {

SidePainter::Painters::Painters(Uploads& uploads) : device(uploads) {}

void SidePainter::Painters::bind(const DrawTarget& target)
{
    // The other context may have made new textures under the names of freed ones, so they are attached every time.
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    glViewport(0, 0, target.width, target.height);
}

SidePainter::SidePainter(std::unique_ptr<Screen::SideContext> made) : context(std::move(made)) {}

std::unique_ptr<SidePainter> SidePainter::start(Uploads& uploads)
{
    std::unique_ptr<Screen::SideContext> made = Screen::sideContext();
    if (!made)
        return nullptr;
    std::unique_ptr<SidePainter> side(new SidePainter(std::move(made)));
    bool usable = false;
    // The thread writes to `usable`, a local of this function. That works because it does so
    // before it sets `started`, which is awaited below.
    side->thread = std::thread([&side = *side, &uploads, &usable] { side.work(uploads, usable); });
    std::unique_lock lock(side->guard);
    side->done.wait(lock, [&] { return side->started; });
    lock.unlock();
    if (!usable)
        side.reset();
    return side;
}

SidePainter::~SidePainter()
{
    {
        const std::lock_guard lock(guard);
        stopping = true;
    }
    woken.notify_one();
    thread.join();
}

void SidePainter::work(Uploads& uploads, bool& usable)
{
    // The painters' GL objects need this context to be current, so they are made and destroyed on
    // this thread.
    std::optional<Painters> painters;
    if (context->makeCurrent())
        painters.emplace(uploads);
    {
        // Only a software rasteriser does a draw call's work on the thread that sends it.
        const std::lock_guard lock(guard);
        usable = painters && painters->device.isSoftware();
        started = true;
        // This ends the loop below at once, so no job meets missing painters.
        if (!usable)
            stopping = true;
    }
    done.notify_one();

    for (;;) {
        std::function<void(Painters&)> job;
        {
            std::unique_lock lock(guard);
            woken.wait(lock, [&] { return task || stopping; });
            // The task is looked at before `stopping`, so a job handed over just before
            // destruction still runs.
            if (!task)
                break;
            job = std::move(task);
            // A moved-from std::function may still count as full, which would wake the loop again.
            task = nullptr;
        }
        std::exception_ptr failure;
        try {
            job(*painters);
        } catch (...) {
            // An exception that left the thread would end the process, so it is kept for `end`.
            // The next job's outcome replaces it, so call `end` before another `begin`.
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(guard);
            busy = false;
            thrown = failure;
        }
        done.notify_one();
    }
    if (painters) {
        // The GL objects go while the context is still current, hence before release.
        painters.reset();
        glFinish();
    }
    context->release();
}

void SidePainter::begin(std::function<void(Painters&)> job)
{
    {
        std::unique_lock lock(guard);
        done.wait(lock, [&] { return !busy; });
        task = std::move(job);
        busy = true;
    }
    woken.notify_one();
}

void SidePainter::end()
{
    std::unique_lock lock(guard);
    done.wait(lock, [&] { return !busy; });
    // The exchange clears the failure, so it is thrown once.
    if (thrown)
        std::rethrow_exception(std::exchange(thrown, nullptr));
}

} // namespace engine
