#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

// A started routine, together with the routines it is awaiting. For the engine only.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Component& host, Routine body);

    void resume();
    void stop();

    // The two moments of a frame at which routines go on.
    static void resumeDue();
    static void resumeEndOfFrame();
    static void forgetAll();

    Component& owner;
    std::optional<Routine> routine;
    // The innermost routine, where execution goes on.
    std::coroutine_handle<> waiting;
    std::vector<std::shared_ptr<RoutineTask>> awaitedBy;
    bool executing = false;
    bool ended = false;
};

} // namespace engine
