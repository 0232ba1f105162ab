/*
 * Leads a console start from scene to scene: each onCreate raises a static flag, records the
 * loaded scene's name and calls LoadLevel only if that name is the one it serves. With the default
 * fields the path is scConsoleManagersInit, scPreMainMenu, scMainMenu.
 */
#include "foundation/application/ConsoleStartUp.h"

#include "foundation/application/VRXApplication.h"

static const Registered<ConsoleManagerLoadNextScene, PreMainMenuScript, LoadConsoleManagerSceneAdditive,
                        PreMainMenuHelper>
    registered;

void ConsoleManagerLoadNextScene::describe(Type<ConsoleManagerLoadNextScene>& type)
{
    // Only a console build starts through these scenes.
    type.unplaced(Unplaced::otherPlatform);
    type.sceneField("m_NextSceneToLoad", &ConsoleManagerLoadNextScene::m_NextSceneToLoad);
}

void ConsoleManagerLoadNextScene::onCreate()
{
    m_ConsoleManagerSceneHasLoaded = true;
    // Stored before LoadLevel runs, since from then on loadedLevelName() reports the scene being
    // loaded.
    m_LoadedFromScene = VRXApplication::loadedLevelName();
    if (m_LoadedFromScene == SCENE_CONSOLE_MANAGERS)
        VRXApplication::LoadLevel(m_NextSceneToLoad);
}

void PreMainMenuScript::describe(Type<PreMainMenuScript>& type)
{
    // Only a console build starts through these scenes.
    type.unplaced(Unplaced::otherPlatform);
    type.sceneField("m_SceneToLoad", &PreMainMenuScript::m_SceneToLoad);
}

void PreMainMenuScript::onCreate()
{
    m_PreMainMenuHasLoaded = true;
    m_LoadedFromScene = VRXApplication::loadedLevelName();
    if (m_LoadedFromScene == Constants::preMainMenuScene)
        VRXApplication::LoadLevel(m_SceneToLoad);
}
