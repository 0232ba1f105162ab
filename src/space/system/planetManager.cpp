/*
 * Keeps the record of one orbit's planet and makes the buttons over its planet and station. The
 * buttons come into being at the end of a frame, so they can't be used right after setPlanetInfo
 * or setAsStation. What the player does with them comes back here and is passed on to the page's
 * manager, which must have been set by then.
 */
#include "space/system/planetManager.h"

#include "engine/widgets/Button.h"
#include "space/starmap/starmapManager.h"
#include "space/system/planetButton.h"
#include "space/system/solarsystemManager.h"

static const Registered<planetManager> registered;

void planetManager::describe(Type<planetManager>& type)
{
    type.field("planet", &planetManager::planet)
        .field("station", &planetManager::station)
        .field("planetButton", &planetManager::planetButton)
        .message("destroyButtons", &planetManager::destroyButtons);
}

void planetManager::setPlanetInfo(const Destination& destination, bool initial)
{
    record = destination;
    start(createPlanetButton(initial));
}

void planetManager::setAsStation()
{
    start(createStationButton());
}

Routine planetManager::createPlanetButton(bool initial)
{
    co_await endOfFrame();
    tempPlanetButton = createButton(planet, record.name);
    if (initial)
        tempPlanetButton->get<::planetButton>()->setInitial();
}

Routine planetManager::createStationButton()
{
    co_await endOfFrame();
    tempStationButton = createButton(station, "Station");
}

Ref<SceneObject> planetManager::createButton(Ref<SceneObject> target, const std::string& name)
{
    // Here planetButton is the template field; with leading colons it is the component class of
    // the same name.
    SceneObject& made = instantiateUnder(*planetButton, starmapManager::manager()->object());
    made.setName(name + "Button");
    made.setLocalScale(Vec3::one * 0.25f);
    // Follows the size of the ring: a scale of 0.2 gives 4, and 0.35 gives 7.
    made.child(0).setLocalScale(object().localScale() * 20);
    made.get<::planetButton>()->setPlanetTarget(*this, target, name);
    return made;
}

void planetManager::destroyButtons()
{
    // Either may be empty: a ring without the station never makes the second button.
    for (const Ref<SceneObject>& button : {tempPlanetButton, tempStationButton})
        if (button)
            button->destroy();
}

void planetManager::forceSelect()
{
    start(delaySelect());
}

Routine planetManager::delaySelect()
{
    // The button appears only at the end of the frame in which setPlanetInfo ran, so selecting at
    // once would find nothing.
    co_await seconds(0.1f);
    if (tempPlanetButton)
        tempPlanetButton->get<Button>()->select();
}

void planetManager::selectedPlanet(Ref<SceneObject> model)
{
    if (!model)
        return;
    // Any model other than the planet is taken for the station, so callers must pass one of this
    // ring's two.
    if (!manager)
        Log::error("Can't select with no manager!");
    else if (model == planet)
        manager->selectedPlanet(model);
    else
        manager->selectedStation(model);
}

void planetManager::deselectedPlanet(Ref<SceneObject> model)
{
    if (manager && model)
        manager->deselectedPlanet(model);
}

void planetManager::setPlanetAction()
{
    if (!manager) {
        Log::error("No manager available!");
        return;
    }
    Log::info("Planet should have loaded!");
    manager->loadPlanet();
}
