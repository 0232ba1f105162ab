/*
 * Chooses the scene that follows a watched one and goes there when the skip wheel fills or the
 * forced time runs out. onStart() settles both possible targets from the save before update()
 * counts the two timers down. A held button goes to the progress wheel, which answers through
 * progressWheelFinished(); that and the forced timer both leave through handOver().
 */
#include "story/cutscenes/skipScene.h"

#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "story/cutscenes/progressWheel.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<skipScene> registered;

// The step whose level ends in a flashback, which a game that was quit in between must still see.
constexpr int flashbackStep = 15;

} // namespace

void skipScene::describe(Type<skipScene>& type)
{
    type.field("timeBeforeSkip", &skipScene::timeBeforeSkip)
        .sceneField("nextScene", &skipScene::nextScene)
        .field("skipText", &skipScene::skipText)
        .field("forceLoad", &skipScene::forceLoad)
        .field("timeBeforeForce", &skipScene::timeBeforeForce)
        .field("checkForCheckpoint", &skipScene::checkForCheckpoint)
        .field("isMenuCutscene", &skipScene::isMenuCutscene)
        .field("canActivateSkip", &skipScene::canActivateSkip)
        .state("skipped", &skipScene::skipped)
        .state("canSkip", &skipScene::canSkip)
        .state("checkpointScene", &skipScene::checkpointScene)
        .message("progressWheelFinished", &skipScene::progressWheelFinished);
}

void skipScene::onStart()
{
    checkpointScene = saveManager::GetString("checkpointScene");
    // A saved scene that does not exist falls back to the authored one, so `checkForCheckpoint`
    // still leads somewhere.
    if (!Scenes::exists(checkpointScene))
        checkpointScene = nextScene;

    if (saveManager::GetInt("menuFirstLoaded") == 0) {
        nextScene = saveManager::GetInt("permissionsGranted") != 0 ? "training" : "androidPermissions";
        checkpointScene = "training";
    } else if (isMenuCutscene) {
        // With a timeBeforeSkip of 2 and a timeBeforeForce of 6, the scene is left after 2
        // seconds, provided that `forceLoad` is set.
        timeBeforeForce = timeBeforeSkip;
    }

    // Stands last because it overrides both targets, whatever was chosen above.
    if (saveManager::GetInt("chapterFourTwoDone") == 1 && saveManager::GetInt("storyId") == flashbackStep)
        nextScene = checkpointScene = "flashback-lab";
}

void skipScene::update()
{
    // Looked at before the timer below, so a press in the very frame in which skipping opens is
    // not taken.
    if (canSkip && !skipped)
        watchSkipButton();
    if (!canSkip && canActivateSkip && (timeBeforeSkip -= Time::delta()) <= 0) {
        canSkip = true;
        if (skipText)
            skipText->setEnabled(true);
    }
    if (forceLoad && (timeBeforeForce -= Time::delta()) <= 0) {
        // Cleared first, so that the timer hands over once and not in each later frame.
        forceLoad = false;
        handOver();
    }
}

// The dialogue box outlives the scene; what is said in it must not.
void skipScene::onDisable()
{
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->closeAllDialogue();
}

void skipScene::watchSkipButton()
{
    if (Input::pressed(MouseButton::left) || Input::pressed("Jump"))
        progressWheel::beginHold(1, object());
    if (Input::released(MouseButton::left) || Input::released("Jump"))
        progressWheel::endHold();
}

void skipScene::progressWheelFinished(bool finished)
{
    // Letting go early also sends this message, with false; skipping stays open for another try.
    if (!finished)
        return;
    skipped = true;
    handOver();
}

void skipScene::handOver()
{
    const std::string& target = checkForCheckpoint ? checkpointScene : nextScene;
    if (const auto fader = get<faderManager>())
        fader->fadeToScene(target);
    else
        Scenes::load(target);
}
