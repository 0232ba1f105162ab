#include "foundation/persistence/authoringAids.h"

static const Registered<Notes, editorSceneObjects, SceneSaveManager, ComponentSaveManager, DebugSceneObject> registered;

void Notes::describe(Type<Notes>& type)
{
    type.field("m_Notes", &Notes::m_Notes);
}

void editorSceneObjects::describe(Type<editorSceneObjects>& type)
{
    type.field("sceneObject", &editorSceneObjects::sceneObject)
        .field("additionalObjectsToSpawn", &editorSceneObjects::additionalObjectsToSpawn);
}

void SceneObjectSaveData::describe(Type<SceneObjectSaveData>& type)
{
    type.field("m_SceneObject", &SceneObjectSaveData::m_SceneObject)
        .field("m_Enabled", &SceneObjectSaveData::m_Enabled)
        .field("m_Important", &SceneObjectSaveData::m_Important);
}

void SceneSaveManager::describe(Type<SceneSaveManager>& type)
{
    type.field("m_Mode", &SceneSaveManager::m_Mode)
        .field("showSaveManager", &SceneSaveManager::showSaveManager)
        .field("m_SceneObjects", &SceneSaveManager::m_SceneObjects);
}
