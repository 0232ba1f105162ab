#include "engine/render/RenderSystem.h"

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"

namespace engine {

RenderSystem::RenderSystem()
{
    Material::resetGlobals();
    Lighting::current() = {};
    Scenes::unloading().add(this, [] { Lighting::current() = {}; });
}

RenderSystem::~RenderSystem()
{
    Scenes::unloading().remove(this);
}

void RenderSystem::simulate()
{
    Stage::updateVisibility();
}

void RenderSystem::draw() {}

} // namespace engine
