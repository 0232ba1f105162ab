/*
 * Runs coroutines as tasks that give way at a wait and are resumed frame by frame. A wait records
 * the suspended coroutine in the `current` task and parks that task in `schedule`, from which
 * resumeDue() and resumeEndOfFrame() take it. A routine that runs to its end resumes those
 * awaiting it at once; one that is stopped leaves them for the next frame. This state has no lock,
 * so it belongs to one thread.
 */
#include "engine/core/Time.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/RoutineTask.h"

#include <queue>

namespace engine {
namespace {

using TaskList = std::vector<std::shared_ptr<RoutineTask>>;

// Frame lengths such as 1/60 do not add up exactly.
constexpr double timeTolerance = 1e-6;

// Routines waiting for a clock, earliest first and otherwise in the order they began to wait.
class Timers {
public:
    void add(std::shared_ptr<RoutineTask> task, double due)
    {
        queue.push({due, nextOrder++, Time::frame(), std::move(task)});
    }

    void takeDue(double now, TaskList& due)
    {
        // Entries added in this frame are set aside, so that a wait of 0 seconds lasts until the
        // next one. They go back with their old order.
        std::vector<Entry> tooYoung;
        for (; !queue.empty() && queue.top().due <= now + timeTolerance; queue.pop()) {
            if (queue.top().frame < Time::frame())
                due.push_back(queue.top().task);
            else
                tooYoung.push_back(queue.top());
        }
        for (Entry& entry : tooYoung)
            queue.push(std::move(entry));
    }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        std::shared_ptr<RoutineTask> task;

        // Reversed, because priority_queue puts the greatest on top: due 1 counts as greater than
        // due 2, and comes out first.
        bool operator<(const Entry& other) const { return std::tie(other.due, other.order) < std::tie(due, order); }
    };

    std::priority_queue<Entry> queue;
    std::uint64_t nextOrder = 0;
};

struct Schedule {
    Timers frames;
    Timers gameTime;
    Timers realTime;
    TaskList endOfFrame;
};

Schedule schedule;
RoutineTask* current = nullptr;

std::shared_ptr<RoutineTask> suspendCurrent(std::coroutine_handle<> waiting)
{
    current->waiting = waiting;
    return current->shared_from_this();
}

} // namespace

bool Routine::await_suspend(std::coroutine_handle<> caller) const
{
    // Runs the step at once. If it ends without waiting, its caller is still the no-op coroutine,
    // so control returns here and the awaiting routine goes on without suspending.
    frame.resume();
    if (frame.done())
        return false;
    frame.promise().caller = caller;
    return true;
}

void Routine::await_resume() const
{
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::isRunning() const
{
    const auto started = task.lock();
    return started && !started->ended;
}

void RoutineHandle::stop() const
{
    if (const auto started = task.lock())
        started->stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const
{
    task.lock()->awaitedBy.push_back(suspendCurrent(waiting));
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const
{
    auto task = suspendCurrent(waiting);
    // A negative or NaN length counts as 0; a NaN would upset the order of the queue.
    const double length = duration > 0 ? duration : 0;
    switch (kind) {
    case Kind::nextFrame:
        return schedule.frames.add(std::move(task), 0);
    case Kind::endOfFrame:
        return schedule.endOfFrame.push_back(std::move(task));
    case Kind::gameTime:
        return schedule.gameTime.add(std::move(task), Time::clock().game + length);
    case Kind::realTime:
        return schedule.realTime.add(std::move(task), Time::clock().real + length);
    }
}

RoutineTask::RoutineTask(Component& host, Routine body) : owner(host), routine(std::move(body)), waiting(routine->frame)
{}

void RoutineTask::resume()
{
    if (ended)
        return;
    RoutineTask* const outer = std::exchange(current, this);
    executing = true;
    waiting.resume();
    executing = false;
    current = outer;

    TaskList followers;
    if (routine->frame.done()) {
        Callbacks::guarded(owner, [this] { routine->await_resume(); });
        // Taken before stop(), which would put them off until the next frame.
        followers = std::exchange(awaitedBy, {});
        stop();
    }
    if (ended)
        routine.reset();
    for (const auto& follower : followers)
        follower->resume();
}

void RoutineTask::stop()
{
    if (std::exchange(ended, true))
        return;
    for (auto& follower : std::exchange(awaitedBy, {}))
        schedule.frames.add(std::move(follower), 0);
    // A coroutine cannot be destroyed while it runs, so resume() does it after control comes back.
    if (!executing)
        routine.reset();
    std::erase(owner.routines, shared_from_this());
}

void RoutineTask::resumeDue()
{
    TaskList due;
    schedule.frames.takeDue(0, due);
    if (Time::delta() > 0)
        schedule.gameTime.takeDue(Time::clock().game, due);
    schedule.realTime.takeDue(Time::clock().real, due);
    for (const auto& task : due)
        task->resume();
}

void RoutineTask::resumeEndOfFrame()
{
    // The list is swapped out first, so a routine that waits for the end of the frame again runs
    // next time.
    for (const auto& task : std::exchange(schedule.endOfFrame, {}))
        task->resume();
}

void RoutineTask::forgetAll()
{
    schedule = {};
}

} // namespace engine
