#include "engine/navigation/NavigationSystem.h"

namespace engine {

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;
void NavigationSystem::update() {}

} // namespace engine
