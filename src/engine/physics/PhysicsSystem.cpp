#include "engine/physics/PhysicsSystem.h"

namespace engine {

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;
void PhysicsSystem::step() {}
void PhysicsSystem::findTriggerContacts() {}

} // namespace engine
