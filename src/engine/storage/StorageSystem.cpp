#include "engine/storage/StorageSystem.h"

namespace engine {

StorageSystem::StorageSystem() = default;
StorageSystem::~StorageSystem() = default;
void StorageSystem::update() {}

} // namespace engine
