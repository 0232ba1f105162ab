#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

// A step-by-step procedure that can wait. It does nothing until Component::start runs it, or another routine
// awaits it. Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept
            {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    // `co_await step();` runs `step` as part of the awaiting routine, and passes its exceptions on.
    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const;

private:
    friend struct RoutineTask;

    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

// Refers to a started routine. `co_await handle;` waits for it to end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> started) : task(std::move(started)) {}

    bool isRunning() const;
    // From inside the routine itself, it ends at its next wait.
    void stop() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineTask> task;
};

struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { nextFrame, endOfFrame, gameTime, realTime };

    Kind kind;
    float duration = 0;

    void await_suspend(std::coroutine_handle<> waiting) const;
};

// Resumes after the updates of the next frame.
inline Wait nextFrame()
{
    return {{}, Wait::Kind::nextFrame};
}

// Resumes after this frame is drawn; when called from there, after the next.
inline Wait endOfFrame()
{
    return {{}, Wait::Kind::endOfFrame};
}

// Resumes next frame at the earliest, and never while the time scale is 0.
inline Wait seconds(float duration)
{
    return {{}, Wait::Kind::gameTime, duration};
}

inline Wait realSeconds(float duration)
{
    return {{}, Wait::Kind::realTime, duration};
}

} // namespace engine
