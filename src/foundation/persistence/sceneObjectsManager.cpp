/*
 * Keeps one manager across scene loads and switches the objects it carries on or off to suit the
 * current scene. onCreate() decides which instance owns the shared objManager. onStart() then
 * moves the kept objects to the top of the scene tree, checks the current scene and subscribes to
 * later loads, which run the same check. destroySelf() takes all of it down again.
 */
#include "foundation/persistence/sceneObjectsManager.h"

#include "foundation/events/dontDestroy.h"
#include "foundation/persistence/persistentDataParent.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"
#include "space/system/cutscenePlanet.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<sceneObjectsManager> registered;

// An object without a dontDestroy component is only detached from its parent.
void moveToTop(SceneObject& object)
{
    object.setParent(nullptr);
    if (const auto keeper = object.get<dontDestroy>())
        keeper->setDontDestroy();
}

bool listsCurrentScene(const std::vector<std::string>& scenes)
{
    return std::ranges::find(scenes, Scenes::current()) != scenes.end();
}

} // namespace

void sceneObjectsManager::describe(Type<sceneObjectsManager>& type)
{
    type.field("carryObjects", &sceneObjectsManager::carryObjects)
        .field("persistentObjects", &sceneObjectsManager::persistentObjects)
        .sceneField("inactiveScenes", &sceneObjectsManager::inactiveScenes)
        .sceneField("activeScenes", &sceneObjectsManager::activeScenes)
        .field("atmos", &sceneObjectsManager::atmos);
}

void sceneObjectsManager::onCreate()
{
    if (!objManager) {
        objManager = this;
        // The first instance claims objManager; a later one finds it taken, then switches off and
        // destroys its own object.
        object().keepAcrossLoads();
    } else if (objManager != this) {
        Log::error("A SCENEOBJECTSMANAGER OBJECT WAS DESTROYED. THIS MAY CAUSE PROBLEMS");
        object().setActive(false);
        object().destroy();
    }
}

void sceneObjectsManager::onStart()
{
    for (const Ref<SceneObject>& carried : carryObjects) {
        if (!carried)
            continue;
        moveToTop(*carried);
        // The match is by exact name, so renaming that object would silently skip setStatic().
        if (carried->name() != "PlayerUICanvas")
            continue;
        if (const Ref<uiManager> ui = carried->get<uiManager>())
            ui->setStatic();
    }
    for (const Ref<SceneObject>& persistent : persistentObjects)
        if (persistent)
            moveToTop(*persistent);

    // The current scene needs a direct call, because the listener is added only afterwards.
    checkSceneState();
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { checkSceneState(); });
}

void sceneObjectsManager::checkSceneState()
{
    start(tintApproachPlanet());
    // The inactive list is asked first, so it wins for a scene that is in both.
    if (listsCurrentScene(inactiveScenes))
        setObjectState(false);
    else if (listsCurrentScene(activeScenes))
        setObjectState(true);
}

Routine sceneObjectsManager::tintApproachPlanet()
{
    // The planet is looked up only after the wait, so one that appears during this frame is still
    // tinted.
    co_await endOfFrame();
    if (cutscenePlanet::planet)
        cutscenePlanet::planet->updatePlanetColors(colorManager::fogColor);
}

void sceneObjectsManager::setObjectState(bool state)
{
    for (const Ref<SceneObject>& carried : carryObjects)
        if (carried)
            carried->setActive(state);
}

void sceneObjectsManager::destroySelf()
{
    Log::warning("CARRY OBJECTS ARE BEING DESTROYED");
    for (const auto* list : {&carryObjects, &persistentObjects})
        for (const Ref<SceneObject>& kept : *list)
            if (kept)
                kept->destroy();
    if (const auto holder = persistentDataParent::Instance())
        holder->object().destroy();
    // Its own object goes last, as the loops above still read its lists.
    object().destroy();
}
