#include "engine/widgets/WidgetSystem.h"

namespace engine {

WidgetSystem::WidgetSystem() = default;
WidgetSystem::~WidgetSystem() = default;
void WidgetSystem::handleInput() {}
void WidgetSystem::layout() {}

} // namespace engine
