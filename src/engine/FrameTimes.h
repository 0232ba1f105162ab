#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace engine {

// Where the wall time of one frame went, phase by phase, for finding the frames that are slow.
struct FrameTimes {
    enum Phase {
        input,
        physics,
        update,
        routines,
        animation,
        late,
        layout,
        simulate,
        audio,
        submit,
        present,
        endOfFrame,
        destruction,
        loads,
        storage,
        phaseCount
    };

    static constexpr std::array<std::string_view, phaseCount> names{
        "input", "physics", "update",  "routines",   "animation",   "late",  "layout", "simulate",
        "audio", "submit",  "present", "endOfFrame", "destruction", "loads", "storage"};

    std::array<double, phaseCount> milliseconds{};
};

// Adds the time since the last mark to a phase.
class PhaseClock {
public:
    explicit PhaseClock(FrameTimes& times) : times(times) { times = {}; }

    void mark(FrameTimes::Phase phase)
    {
        const Clock::time_point now = Clock::now();
        times.milliseconds[phase] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    }

private:
    using Clock = std::chrono::steady_clock;

    FrameTimes& times;
    Clock::time_point last = Clock::now();
};

} // namespace engine
