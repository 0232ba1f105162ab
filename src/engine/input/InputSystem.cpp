/*
 * Fills the shared InputState with the actions of the input content, advances it each frame, and
 * resets it on destruction, queued events and bindings included.
 */
#include "engine/input/InputSystem.h"

#include "engine/content/Content.h"
#include "engine/input/InputState.h"

namespace engine {

InputSystem::InputSystem()
{
    const Node file = Content::optionalFile("input");
    for (const Node::Entry& entry : file.entries())
        InputState::current().actions[entry.key.text()] = {.bindings = Bindings::read(entry.value)};
}

InputSystem::~InputSystem()
{
    InputState::current() = {};
}

void InputSystem::beginFrame()
{
    InputState::current().beginFrame();
}

} // namespace engine
