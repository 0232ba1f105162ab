#include "engine/render/RenderSystem.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;
void RenderSystem::simulate() {}
void RenderSystem::draw() {}

} // namespace engine
