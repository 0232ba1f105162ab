/*
 * Two timed scene changes: loadPlanet counts down in update and loads the chosen planet's scene,
 * and leavePlanet waits in a routine and fades to the star map.
 */
#include "space/pod/loadPlanet.h"

#include "engine/widgets/Graphic.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<loadPlanet, leavePlanet> registered;

// Alpha grows by one a second, so the fade takes about a second.
constexpr float fullyBlack = 1.01f;

} // namespace

void loadPlanet::describe(Type<loadPlanet>& type)
{
    type.field("delay", &loadPlanet::delay)
        .field("cancelDialogue", &loadPlanet::cancelDialogue)
        .field("canUse", &loadPlanet::canUse)
        .field("fader", &loadPlanet::fader)
        .message("loadScene", &loadPlanet::loadScene)
        .message("checkForLoad", &loadPlanet::checkForLoad)
        .message("adCompleted", &loadPlanet::loadScene)
        .message("loadFadeScene", &loadPlanet::loadFadeScene);
}

void loadPlanet::onStart()
{
    if (cancelDialogue && npcDialogue::dialogue)
        npcDialogue::dialogue->closeAllDialogue();
}

void loadPlanet::update()
{
    if (!canUse)
        return;
    delay -= Time::delta();
    if (delay <= 0) {
        // Cleared before loading, so that later frames can't load the scene again. A delay of 0
        // loads on the first update.
        canUse = false;
        loadScene();
    }
}

void loadPlanet::loadScene()
{
    Scenes::load(storyManager::planetScene);
}

Routine loadPlanet::loadFadeScene()
{
    if (!fader)
        co_await endOfFrame();
    // Without a fader, or if it goes away midway, the loop ends and the scene loads without the
    // rest of the fade.
    for (float alpha = 0; fader && alpha < fullyBlack; alpha += Time::delta()) {
        fader->color = {0, 0, 0, alpha};
        co_await nextFrame();
    }
    loadScene();
}

void leavePlanet::describe(Type<leavePlanet>& type)
{
    type.field("delay", &leavePlanet::delay);
}

Routine leavePlanet::returnToStarmap()
{
    co_await seconds(delay);
    faderManager::fader->fadeToScene("starmap");
}
