#include "foundation/events/StaticComponentEvents.h"

#include "foundation/build/vrxBuildHelper.h"

static const Registered<StaticComponentEvents> registered;

void StaticComponentEvents::RegisterInstance()
{
    ComponentSingletonPersistent::RegisterInstance();
    Scenes::loaded().add(this, &StaticComponentEvents::onSceneLoaded);
}

void StaticComponentEvents::onApplicationQuit()
{
    m_IsApplicationQuitting = true;
    EngineOnApplicationQuit();
}

void StaticComponentEvents::onSceneLoaded(const std::string& scene, LoadMode mode)
{
    if (mode == LoadMode::single)
        EngineOnLevelWasLoaded(vrxBuildHelper::BuildIndexOf(scene));
}
