/*
 * Restarts the game through a temporary component on a new object, which destroys the scene-object
 * manager, if there is one, before it loads the loader scene.
 */
#include "foundation/startup/destroyAndReload.h"

#include "foundation/persistence/sceneObjectsManager.h"

static const Registered<destroyAndReload> registered;

void destroyAndReload::restartGame()
{
    SceneObject::create("destroyAndReload").add<destroyAndReload>().selfDestruct();
}

void destroyAndReload::selfDestruct()
{
    if (sceneObjectsManager::objManager)
        sceneObjectsManager::objManager->destroySelf();
    Scenes::load("loader");
}
