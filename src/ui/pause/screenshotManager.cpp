/*
 * Runs screenshot mode as one flag, inMode, that setScreenshotState turns on and off together with
 * the overlay, the minimap camera and the pause button. While it is on, update waits for Cancel, a
 * pause or Action. Action starts takePicture, which captures the screen, leaves the mode and then
 * starts a report of where the file went.
 */
#include "ui/pause/screenshotManager.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "ui/hud/uiManager.h"
#include "ui/maps/mapManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<screenshotManager> registered;

constexpr float reportTime = 4;

// Gives the place where the picture is kept; empty on failure.
std::string shareScreen()
{
    const std::string file = Application::cacheFolder() + "/screenshot.png";
    return Picture::ofScreen().save(file) ? Application::sharePicture(file) : "";
}

} // namespace

void screenshotManager::describe(Type<screenshotManager>& type)
{
    type.field("pictureButton", &screenshotManager::pictureButton)
        .field("map", &screenshotManager::map)
        .field("overlay", &screenshotManager::overlay)
        .field("result", &screenshotManager::result)
        .state("inMode", &screenshotManager::inMode)
        .message("setScreenshotState", &screenshotManager::setScreenshotState)
        .message("takePicture", &screenshotManager::takePicture);
}

void screenshotManager::onCreate()
{
    manager = this;
    // A scene change must not leave the HUD and the pause button hidden, so the mode ends before
    // the scene goes.
    Scenes::unloading().add(this, [this] {
        if (inMode)
            setScreenshotState(false);
    });
}

// Counts the frame of the last change too, so code that reads the same Cancel press after update
// has ended the mode can still tell whose press it was.
bool screenshotManager::isInUse()
{
    return manager && (manager->inMode || manager->lastChange == Time::frame());
}

void screenshotManager::startScreenshotMode()
{
    if (uiManager::manager)
        uiManager::manager->setPlayerCanvasState(false);
    setScreenshotState(true);
}

void screenshotManager::setScreenshotState(bool state)
{
    Log::info("Set screenshot state");
    inMode = state;
    lastChange = Time::frame();
    showControls(state);
    if (map)
        map->setCameraState(!state);
    if (!state && uiManager::manager)
        uiManager::manager->setUICanvasState(true);
    if (state)
        pauseManager::manager()->setButtonState(false);
    else
        pauseManager::manager()->checkForInactive();
}

void screenshotManager::showControls(bool shown)
{
    pictureButton->setEnabled(shown);
    overlay->setActive(shown);
    result->object().setActive(false);
}

void screenshotManager::update()
{
    if (!inMode)
        return;
    if (Input::pressed("Cancel") || pauseManager::IsPaused())
        setScreenshotState(false);
    else if (Input::pressed("Action"))
        start(takePicture());
}

Routine screenshotManager::takePicture()
{
    // The controls go first and the capture waits for the end of the frame, so that the overlay is
    // not in the picture.
    showControls(false);
    co_await endOfFrame();
    const std::string place = shareScreen();
    setScreenshotState(false);
    // An older report would hide the new text on its own timer: with a second picture 3 seconds
    // after the first, only 1 second would be left. The new one starts after setScreenshotState,
    // which hides the result.
    reporting.stop();
    reporting = start(report(place.empty() ? "The picture could not be saved." : "Picture saved to " + place));
}

Routine screenshotManager::report(std::string text)
{
    result->text = std::move(text);
    result->object().setActive(true);
    co_await realSeconds(reportTime);
    result->object().setActive(false);
}
