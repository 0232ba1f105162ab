/*
 * Holds the pause state and runs the pause menu's commands. Keys, the pause button and the loss of
 * focus go through setPauseState, which may refuse; show then records the state and switches the
 * menu, its background and the bottom bar. The paused flag decides how presses are read, and lets
 * the options hide the menu and bring it back.
 */
#include "ui/pause/pauseManager.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "foundation/startup/destroyAndReload.h"
#include "foundation/startup/loadingScreen.h"
#include "player/controls/playerControls.h"
#include "story/dialogue/textPanelManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/fades/faderManager.h"
#include "ui/hud/uiManager.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"
#include "ui/panels/uiManagement.h"
#include "ui/pause/screenshotManager.h"

namespace {

const Registered<pauseManager, pauseButton> registered;

bool sceneRefusesPause()
{
    const std::string& scene = Scenes::current();
    return scene == "menu" || scene == "stationApproach" || scene == "planetApproach";
}

bool isFadingOrLoading()
{
    return (faderManager::fader && faderManager::fader->IsDoingFade()) ||
           (loadingScreen::screen && loadingScreen::screen->IsLoading());
}

void showBottomBar(bool shown)
{
    if (!playerControls::player || !uiManager::manager)
        return;
    if (playerControls::player->get<playerControls>()->inVehicle)
        uiManager::manager->setBottomBarVehicleState(shown);
    else
        uiManager::manager->setBottomBarState(shown);
}

} // namespace

void pauseManager::describe(Type<pauseManager>& type)
{
    type.field("pauseMenu", &pauseManager::pauseMenu)
        .field("pauseButton", &pauseManager::pauseButton)
        .field("gameCenterButton", &pauseManager::gameCenterButton)
        .sceneField("inactiveScenes", &pauseManager::inactiveScenes)
        .field("bg", &pauseManager::bg)
        .state("paused", &pauseManager::paused)
        .message("togglePause", &pauseManager::togglePause)
        .message("doResume", &pauseManager::doResume)
        .message("doOptions", &pauseManager::doOptions)
        .message("doMenu", &pauseManager::doMenu)
        .message("doQuit", &pauseManager::doQuit)
        .message("doScreenshotMode", &pauseManager::doScreenshotMode);
}

void pauseManager::RegisterInstance()
{
    ComponentSingleton::RegisterInstance();
    if (gameCenterButton)
        gameCenterButton->setActive(false);
}

void pauseManager::onStart()
{
    setPauseState(false);
    checkForInactive();
    // setPauseState does nothing in a scene that refuses pause, so the background is hidden here
    // as well.
    bg->setActive(false);
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { onSceneLoaded(); });
}

// Calls show directly, because setPauseState would refuse to unpause in these scenes.
void pauseManager::onSceneLoaded()
{
    checkForInactive();
    // Nothing could close it there.
    if (paused && sceneRefusesPause())
        show(false);
}

// Escape is both Pause and Cancel. It is Cancel whenever anything is open.
void pauseManager::update()
{
    const bool cancel = Input::pressed("Cancel") || Input::pressed("UICancel");
    const bool pause = Input::pressed("Pause") && !isFadingOrLoading();
    if (!paused) {
        // A press that is also Cancel is left to an open screen or to the screenshot mode; a Pause
        // press without Cancel pauses even then.
        if (pause && !(cancel && (mouseManager::isScreenOpen() || screenshotManager::isInUse())))
            setPauseState(true);
    } else if (uiManagement::hasInput(*pauseMenu)) {
        // Tested before pause, so Escape, which is both, takes the delayed way out.
        if (cancel)
            start(ClosePauseDelayed());
        else if (pause)
            setPauseState(false);
    }
}

// The screens below see this frame's press while the game is still paused, and so ignore it. The mouse was left free
// when this frame's updates ended, so it is taken back here, or the next frame's turn would be lost.
Routine pauseManager::ClosePauseDelayed()
{
    co_await endOfFrame();
    setPauseState(false);
    if (const auto mouse = mouseManager::manager())
        mouse->takeOrFreeMouse();
}

void pauseManager::onApplicationFocus(bool focused)
{
    if (!focused)
        pauseForAbsence();
}

void pauseManager::onApplicationPause(bool inBackground)
{
    // If the loss of focus has already paused the game, this second call changes nothing.
    if (inBackground)
        pauseForAbsence();
}

// An open menu is left alone, or it would come up over the options.
void pauseManager::pauseForAbsence()
{
    if (!paused && !(Scenes::current() == "androidPermissions" && isFadingOrLoading()))
        setPauseState(true);
}

void pauseManager::setPauseState(bool state)
{
    const auto textPanel = textPanelManager::panel();
    // A text panel in use blocks only the way into pause: once paused is true the first test
    // fails, so resuming still works. A scene that refuses pause blocks both ways.
    if ((textPanel && textPanel->inUse && !paused) || sceneRefusesPause())
        return;
    if (state) {
        sfxManager::playNamed("uiTab");
        if (uiManager::manager && uiManager::manager->usingInventory)
            uiManager::manager->turnOffInventory(false);
    }
    show(state);
}

void pauseManager::show(bool state)
{
    // Set before the call below, which shows the menu only if paused is true.
    paused = state;
    setPauseGraphicState(state);
    showBottomBar(!state);
}

void pauseManager::setPauseGraphicState(bool state)
{
    // The options hide and restore the menu through here without changing paused. If the game is
    // not paused, restoring shows nothing.
    pauseMenu->setActive(state && paused);
    bg->setActive(state && paused);
}

void pauseManager::setButtonState(bool state)
{
    pauseButton->setActive(state);
}

void pauseManager::checkForInactive()
{
    // This affects the button alone. Whether a scene refuses pause altogether is decided by the
    // separate list in sceneRefusesPause, so a new scene may need an entry in both.
    setButtonState(std::ranges::count(inactiveScenes, Scenes::current()) == 0);
}

void pauseManager::doResume()
{
    setPauseState(false);
    sfxManager::playNamed("uiSelect");
}

void pauseManager::doOptions()
{
    // The game stays paused under the options, which hide the menu themselves.
    optionsManager::options()->turnOnOptions();
}

void pauseManager::doMenu()
{
    setPauseState(false);
    destroyAndReload::restartGame();
}

void pauseManager::doQuit()
{
    Application::quit();
}

void pauseManager::doScreenshotMode()
{
    // Resuming first takes the pause menu off the screen before the screenshot mode starts.
    doResume();
    screenshotManager::manager->startScreenshotMode();
}

void pauseButton::describe(Type<pauseButton>& type)
{
    type.message("doPause", &pauseButton::doPause);
}

void pauseButton::doPause()
{
    // Going through setPauseState means that a text panel in use or a scene that refuses pause
    // blocks the button too.
    pauseManager::manager()->setPauseState(true);
}
