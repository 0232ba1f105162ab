#include "engine/input/InputSystem.h"

namespace engine {

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;
void InputSystem::beginFrame() {}

} // namespace engine
