#include "foundation/events/StaticComponentEvents.h"

#include "engine/Engine.h"
#include "foundation/build/vrxBuildHelper.h"

static const Registered<StaticComponentEvents> registered;

void StaticComponentEvents::RegisterInstance()
{
    ComponentSingletonPersistent::RegisterInstance();
    Scenes::loaded().add(this, &StaticComponentEvents::onSceneLoaded);
}

bool StaticComponentEvents::IsApplicationQuitting()
{
    return Engine::isStopping();
}

void StaticComponentEvents::onSceneLoaded(const std::string& scene, LoadMode mode)
{
    if (mode == LoadMode::single)
        EngineOnLevelWasLoaded(vrxBuildHelper::BuildIndexOf(scene));
}
