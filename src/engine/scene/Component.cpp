/*
 * Holds what components share, their switch and their routines, and the guarded sending of
 * messages. Changes of state are only noted here and handed to Lifecycle, which decides what
 * callbacks follow.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineTask.h"

namespace engine {

Component::~Component()
{
    stopAllRoutines();
}

std::string Component::description() const
{
    return fmt::format("{} ({})", owner->path(), typeInfo->name);
}

void Component::setEnabled(bool on)
{
    // Before onCreate only the flag changes; Lifecycle reads it once the object becomes active.
    if (std::exchange(switchedOn, on) != on && created)
        Lifecycle::refresh(*this);
}

bool Component::isActiveAndEnabled() const
{
    return switchedOn && !doomed && owner->isActive();
}

RoutineHandle Component::start(Routine routine)
{
    if (doomed || !owner->isActive())
        return {};
    // This copy of the pointer keeps the task alive if the routine stops all routines during its
    // first run.
    const auto task = routines.emplace_back(std::make_shared<RoutineTask>(*this, std::move(routine)));
    task->resume();
    return RoutineHandle(task);
}

void Component::stopAllRoutines()
{
    for (const auto& task : std::exchange(routines, {}))
        task->stop();
}

void Component::destroyComponent()
{
    Lifecycle::destroyLater(*this);
}

void Component::watchPose()
{
    watchesPose = true;
    owner->poseWatched = true;
}

// Runs only where a class has no override, and then takes the component off this tick's list. An
// override that called it would be dropped in the same way. The next two work alike.
void Component::physicsUpdate()
{
    Lifecycle::markUnused(*this, Lifecycle::Tick::physics);
}

void Component::update()
{
    Lifecycle::markUnused(*this, Lifecycle::Tick::update);
}

void Component::lateUpdate()
{
    Lifecycle::markUnused(*this, Lifecycle::Tick::late);
}

void Callbacks::deliver(Component& receiver, const MessageInfo& message, const Argument& argument)
{
    // Messages that answer each other for ever end with a fault instead of a stack overflow.
    constexpr int deepest = 200;
    // Counts the deliveries nested in each other at this moment, over all receivers together.
    static int depth = 0;
    if (depth >= deepest)
        return Log::fault("The message [{}] to [{}] is sent in an endless loop.", message.name, receiver.description());
    ++depth;
    guarded(receiver, [&] { message.invoke(receiver, message.method, argument); });
    --depth;
}

void Callbacks::report(const Component& component, const std::exception& failure)
{
    Log::fault("Exception in [{}]: {}", component.description(), failure.what());
}

} // namespace engine
