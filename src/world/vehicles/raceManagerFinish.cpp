// The end of a race: the result, the finish camera, and the way back to the grid.

#include "engine/widgets/Text.h"
#include "platform/achievements/achievements.h"
#include "player/controls/playerControls.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/uiManager.h"
#include "world/vehicles/basicVehicle.h"
#include "world/vehicles/raceManager.h"

namespace {

constexpr int firstPlace = 1;
constexpr float resultDelay = 2;
constexpr float resultTime = 2.5f;
// In alpha per second, so a full fade takes half a second.
constexpr float fadeRate = 2;
// The finish camera covers the start of the cutscene.
constexpr float cameraOverlap = 4;
constexpr float retryDelay = 1;
constexpr float retryLineTime = 3;

void showHud(bool shown)
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(shown);
}

void showPlayer(bool shown)
{
    // The player must exist here, whereas the HUD may be missing.
    playerControls::player->setActive(shown);
    showHud(shown);
}

} // namespace

void raceManager::raceFinished(int playerPlace)
{
    // Lets only the first call through until startRace clears the flag, so a further lap line
    // cannot give a second result.
    if (std::exchange(finishedRace, true))
        return;
    setRaceMusicState(false);
    Log::info("RACE FINISHED. VEHICLES SHOULD NO LONGER BE ABLE TO WORK");
    isRacing = false;
    lapText->text = placeText->text = "";
    if (playerPlace == firstPlace) {
        achievements::UpdateAchievementStatus(achievements::AchievementID::EXPERT_DRIVER, 1);
        // A winner leaves the vehicle at once and stays hidden along with the HUD. A loser stays
        // aboard until offerRetry.
        ejectPlayer(false);
    }
    // The cutscene and the way back to the grid both hang on this camera; without it only the
    // result is shown.
    if (finishRaceCamera) {
        finishRaceCamera->setActive(true);
        start(finishCamDelay(playerPlace));
    }
    start(showPlace(playerPlace));
}

void raceManager::ejectPlayer(bool activeState)
{
    playerControls::ofPlayer().fastExitVehicle();
    showPlayer(activeState);
}

Routine raceManager::showPlace(int p)
{
    // After a win ejectPlayer has hidden the HUD already.
    if (p != firstPlace)
        showHud(false);
    // With its fades the text is gone after about 2 + 0.5 + 2.5 + 0.5 = 5.5 seconds, within the
    // default cameraTime of 8.
    co_await seconds(resultDelay);
    finishText->text = p == firstPlace ? "You finished in 1st place!" : "You lost.";
    co_await fadeResult(0, 1);
    co_await seconds(resultTime);
    co_await fadeResult(1, 0);
}

Routine raceManager::fadeResult(float from, float to)
{
    // Ends on exact equality, so it relies on moveTowards landing on the target and not passing
    // it.
    for (float alpha = from; alpha != to;) {
        alpha = moveTowards(alpha, to, fadeRate * Time::delta());
        finishText->color = {1, 1, 1, alpha};
        co_await endOfFrame();
    }
}

Routine raceManager::finishCamDelay(int p)
{
    if (p != firstPlace) {
        showPlayer(false);
        stopVehicles();
    }
    co_await seconds(cameraTime);
    // After a loss they stand already; after a win the vehicles have been free to run on before
    // the camera until now.
    stopVehicles();
    if (p != firstPlace) {
        co_await offerRetry();
    } else if (cutsceneAtEnd) {
        cutsceneAtEnd->send("startCutscene");
        co_await stopCamera();
    }
}

Routine raceManager::stopCamera()
{
    co_await seconds(cameraOverlap);
    finishRaceCamera->setActive(false);
}

Routine raceManager::offerRetry()
{
    if (cutsceneAtEnd)
        finishRaceCamera->setActive(false);
    // Everybody is back on the grid before the player is shown and let out, so each racer needs
    // its startingPos.
    for (const raceVehicle& racer : raceVehicles)
        racer.vehicleScript->moveTo(*racer.startingPos);
    showPlayer(true);
    playerControls& controls = playerControls::ofPlayer();
    controls.canExitVehicle = true;
    controls.exitVehicle();
    co_await seconds(retryDelay);
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->showDialogue(catFace, "Meow.2", "Get in the vehicle to race again.", retryLineTime,
                                            catSound);
}
