#include "foundation/persistence/authoringAids.h"

static const Registered<Notes, editorSceneObjects, SceneSaveManager, ComponentSaveManager, DebugSceneObject> registered;

void Notes::describe(Type<Notes>& type)
{
    // An author's note; the game never reads it.
    type.unplaced(Unplaced::development);
    type.field("m_Notes", &Notes::m_Notes);
}

void editorSceneObjects::describe(Type<editorSceneObjects>& type)
{
    // An author's aid; the game never reads it.
    type.unplaced(Unplaced::development);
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
    // Nothing in the game saves a scene's objects through it.
    type.unplaced(Unplaced::unused);
    type.field("m_Mode", &SceneSaveManager::m_Mode)
        .field("showSaveManager", &SceneSaveManager::showSaveManager)
        .field("m_SceneObjects", &SceneSaveManager::m_SceneObjects);
}
