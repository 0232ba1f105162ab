/*
 * Chooses the scene to go to after a death and waits for the player's answer. onStart settles
 * sceneToLoad; a fresh press or a three-second wait then leads to checkForMenu, which shows the
 * buttons if there is a checkpoint. Without one, only a press goes on, straight to the star map.
 * Both buttons end in reload, which fades out and loads sceneToLoad.
 */
#include "player/health/deathSceneManager.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "foundation/saves/saveManager.h"
#include "planet/weather/weatherManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/fades/faderManager.h"

#include <array>

namespace {

const Registered<deathSceneManager> registered;

constexpr std::string_view starmap = "starmap";
constexpr float menuDelay = 3;
constexpr float fadeTime = 2;
// Taps in this share of the screen come from a thumb that is still on the move stick.
constexpr float ignoredEdge = 0.1f;

constexpr std::array<std::string_view, 4> goOnActions{"Jump", "Cancel", "Action", "UISubmit"};

} // namespace

void deathSceneManager::describe(Type<deathSceneManager>& type)
{
    type.field("starmapButton", &deathSceneManager::starmapButton)
        .field("checkpointButton", &deathSceneManager::checkpointButton)
        .field("continuePrompt", &deathSceneManager::continuePrompt)
        .state("sceneToLoad", &deathSceneManager::sceneToLoad)
        .state("reloading", &deathSceneManager::reloading)
        .message("choseCheckpoint", &deathSceneManager::choseCheckpoint)
        .message("choseStarmap", &deathSceneManager::choseStarmap)
        .message("showMenu", &deathSceneManager::showMenu)
        .message("checkForMenu", &deathSceneManager::checkForMenu)
        .message("setButtonState", &deathSceneManager::setButtonState);
}

void deathSceneManager::onStart()
{
    if (faderManager::fader)
        faderManager::fader->doFadeIn();
    const std::string saved = saveManager::GetString("checkpointScene");
    Log::error("Checkpoint scene at death [{}].", saved);
    // A checkpoint naming a scene that does not exist counts as none.
    sceneToLoad = Scenes::exists(saved) ? saved : starmap;
    mouseFromBefore = Input::held(MouseButton::left);
    for (const std::string_view action : goOnActions)
        if (Input::held(action))
            actionsFromBefore.push_back(action);
    continuePrompt->setActive(sceneToLoad == starmap);
    start(showMenuLater());
    if (const auto weather = weatherManager::weatherSys())
        weather->turnOffWeather();
}

Routine deathSceneManager::showMenuLater()
{
    co_await seconds(menuDelay);
    // A press may have opened the menu during the wait. Passing false means that time alone never
    // leaves this scene.
    if (!showingMenu)
        checkForMenu(false);
}

void deathSceneManager::update()
{
    // Called every frame, ahead of the other conditions, because it also strikes off inputs held
    // since before. Skipping it could leave an old entry that swallows a later, real press.
    const bool goOn = wantsToGoOn();
    if (!showingMenu && !reloading && Time::delta() > 0 && goOn)
        checkForMenu(true);
}

bool deathSceneManager::wantsToGoOn()
{
    // The fire button or a jump that was down as she fell is let go of here, and is no answer to this screen.
    bool goOn = false;
    // On a screen 1920 wide, the pointer must be right of 192 and off any widget.
    if (Input::released(MouseButton::left) && !std::exchange(mouseFromBefore, false))
        goOn = Input::pointer().x > Screen::size().x * ignoredEdge && !Pointer::isOnWidget();
    // erase returns 0 when the action was not held at the start, which makes this release a new
    // press. The loop runs on so that each released action is struck off.
    for (const std::string_view action : goOnActions)
        if (Input::released(action) && std::erase(actionsFromBefore, action) == 0)
            goOn = true;
    return goOn;
}

void deathSceneManager::checkForMenu(bool doReload)
{
    if (sceneToLoad != starmap)
        showMenu();
    else if (doReload)
        start(reload());
}

void deathSceneManager::showMenu()
{
    showingMenu = true;
    setButtonState(true);
}

void deathSceneManager::setButtonState(bool state)
{
    checkpointButton->setActive(state);
    // Someone who died in training is offered the checkpoint alone.
    starmapButton->setActive(state && sceneToLoad != "training");
    if (state)
        checkpointButton->get<Button>()->select();
}

void deathSceneManager::choseCheckpoint()
{
    if (reloading)
        return;
    setButtonState(false);
    sfxManager::playNamed("uiConfirm");
    start(reload());
}

void deathSceneManager::choseStarmap()
{
    // Tested before sceneToLoad changes, since reload reads it only after the fade and a late
    // press could otherwise redirect it.
    if (reloading)
        return;
    sceneToLoad = starmap;
    choseCheckpoint();
}

Routine deathSceneManager::reload()
{
    // Blocks further presses and choices during the fade. Without a fader the scene loads at once.
    reloading = true;
    if (faderManager::fader) {
        faderManager::fader->doFadeOut();
        co_await seconds(fadeTime);
    }
    Scenes::load(sceneToLoad);
}
