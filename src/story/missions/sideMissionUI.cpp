/*
 * Shows a side mission in the shared panel and passes the player's answer on. showNewSideMission
 * asks the manager for the state and then shows the offer, the turn-in or nothing. The buttons
 * arrive as messages and work on targetNpc, curMission and currentCost, which were stored when the
 * panel was filled. Opening and closing both go through setPanelState, which also switches the
 * cursor, the sound and the player's controls.
 */
#include "story/missions/sideMissionUI.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/chunksSidebar.h"
#include "economy/shops/ShopInput.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "story/missions/missionNotice.h"
#include "story/missions/sideMissionNPC.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/input/mouseManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<sideMissionUI> registered;

constexpr float controlDelay = 0.2f;

} // namespace

void sideMissionUI::describe(Type<sideMissionUI>& type)
{
    using T = sideMissionUI;
    type.field("panel", &T::panel)
        .field("title", &T::title)
        .field("description", &T::description)
        .field("reward", &T::reward)
        .field("cost", &T::cost)
        .field("declineButton", &T::declineButton)
        .field("acceptButton", &T::acceptButton)
        .field("completeButton", &T::completeButton)
        .field("choice1Button", &T::choice1Button)
        .field("choice2Button", &T::choice2Button)
        .field("choice3Button", &T::choice3Button)
        .field("choice1Text", &T::choice1Text)
        .field("choice2Text", &T::choice2Text)
        .field("choice3Text", &T::choice3Text)
        .field("m_CompleteButtonControl", &T::m_CompleteButtonControl)
        .state("inUse", &T::inUse)
        .message("acceptedMission", &T::acceptedMission)
        .message("declinedMission", &T::declinedMission)
        .message("finishMission", &T::finishMission)
        .message("applyChoice", &T::applyChoice)
        .message("pressedClose", &T::pressedClose);
}

// The panel outlives scenes, so it also closes when its giver is gone.
void sideMissionUI::update()
{
    // Closing clears inUse, so this fires once per opening.
    if (inUse && (!targetNpc || pauseManager::IsPaused() || ShopInput::cancelled(*this)))
        pressedClose();
}

void sideMissionUI::showNewSideMission(const sideMissionManager::sideMission& mission, Ref<sideMissionNPC> npc)
{
    using enum sideMissionManager::TurnIn;
    const auto missions = sideMissionManager::manager();
    // Without a manager the mission counts as notNeeded and is shown as an offer.
    const auto state = missions ? missions->currentMissionNeedsNPCCompletion(mission.name) : notNeeded;
    // Returning here leaves targetNpc, curMission and the panel as they were.
    if (state == notYet)
        return npc->setShowingMessage(false);

    targetNpc = npc;
    curMission = mission;
    title->text = mission.name;
    // Comes before the buttons are chosen, because it hides the choice buttons. Called after
    // showCompleteSideMission, it would put a question away again.
    setPanelState(true);
    if (state == ready)
        return showCompleteSideMission();
    showTerms(mission.description, mission.cost);
    setButtonState(false);
}

void sideMissionUI::showCompleteSideMission()
{
    // The price of 0 blanks the cost line and resets currentCost, so the terms of an earlier offer
    // don't linger in a turn-in.
    showTerms(curMission.completedDescription, 0);
    if (curMission.multipleChoiceMission)
        showMultipleChoice();
    else
        setButtonState(true);
}

// Remembers the price for acceptedMission. A price of 50 reads "Cost: 50 Chunks" and brings up the
// chunks sidebar, which setPanelState hides again on closing; 0 leaves the line empty.
void sideMissionUI::showTerms(const std::string& text, int price)
{
    description->text = text;
    currentCost = price;
    cost->text = price > 0 ? fmt::format("Cost: {} Chunks", price) : "";
    if (price > 0)
        chunksSidebar::setShown(true);
    const bool pays = curMission.reward != sideMissionManager::rewardType::none;
    reward->text = pays ? fmt::format("Reward: {} {}", curMission.rewardQuantity, curMission.rewardName()) : "";
}

// Reached from a turn-in, and straight from accepting when the mission asks at once; the panel is
// already open in both cases.
void sideMissionUI::showMultipleChoice()
{
    for (const Ref<SceneObject> button : {declineButton, acceptButton, completeButton})
        button->setActive(false);
    // The answers are filled in before setChoiceButtonState runs, since it reads the first one to
    // decide whether that button is shown.
    choice1Text->text = curMission.choice1Answer;
    choice2Text->text = curMission.choice2Answer;
    choice3Text->text = curMission.choice3Answer;
    // The stake stays in view while the question is asked.
    reward->text.clear();
    description->text = curMission.multipleChoiceQuestion;
    setChoiceButtonState(true);
}

void sideMissionUI::acceptedMission()
{
    // A balance equal to the price is enough: 50 chunks pay a cost of 50 and leave 0. With 49 the
    // offer is declined, nothing is deducted and the notice appears.
    if (currentCost > 0) {
        if (chunksManager::chunks < currentCost) {
            declinedMission();
            showMissionNotice("Can't afford to accept!");
            return sfxManager::playNamed("uiPositive");
        }
        chunksManager::chunks -= currentCost;
    }
    targetNpc->setDecision(true);
    if (curMission.asksAtOnce())
        showMultipleChoice();
    else
        setPanelState(false);
}

// The common way out for a refusal, a price that can't be paid, a wrong answer and a closed panel.
// The giver may be gone by then, hence the test.
void sideMissionUI::declinedMission()
{
    if (targetNpc)
        targetNpc->setDecision(false);
    setPanelState(false);
}

void sideMissionUI::pressedClose()
{
    // showingMultipleChoice has to be read before declinedMission, which clears it by way of
    // setPanelState.
    const auto missions = sideMissionManager::manager();
    if (showingMultipleChoice && missions)
        missions->removeSavedMission(curMission.name);
    declinedMission();
}

// curMission is the panel's own copy, so its progressId is still at hand after the giver has been
// dismissed.
void sideMissionUI::finishMission()
{
    dismissGiver();
    if (const auto missions = sideMissionManager::manager())
        missions->applyCompletedMission(curMission.progressId);
}

void sideMissionUI::applyChoice(int num)
{
    if (num != curMission.correctAnswer)
        return failedSideMission();
    Log::info("{}", curMission.progressId);
    if (const auto missions = sideMissionManager::manager()) {
        missions->setToForceComplete();
        missions->updateMissionProgressWithCompleteCheck(curMission.progressId);
    }
    dismissGiver();
}

// The mission is failed by its name, whereas completion goes by progressId. The giver stays and is
// told the decision was negative.
void sideMissionUI::failedSideMission()
{
    if (const auto missions = sideMissionManager::manager())
        missions->failMission(curMission.name);
    declinedMission();
}

// Closing clears inUse, so update doesn't take the emptied targetNpc for a lost giver and close
// the panel a second time.
void sideMissionUI::dismissGiver()
{
    setPanelState(false);
    if (const Ref<sideMissionNPC> giver = std::exchange(targetNpc, nullptr))
        giver->applyDisableNPC();
}

void sideMissionUI::setPanelState(bool state)
{
    inUse = state;
    // A question closed unanswered is put away too: left up, the next offer or turn-in would be closed as one, and
    // its mission dropped with it.
    setChoiceButtonState(false);
    panel->setActive(state);
    if (const auto mouse = mouseManager::manager(); mouse && controllerTypeManager::usingKeyboard)
        mouse->setOverrideState(state);
    sfxManager::playNamed(state ? "uiTab" : "uiSelect");
    // Controls get the opposite of the panel: opening takes movement and aiming away, closing
    // gives them back.
    start(delayControl(!state));
    if (!state)
        chunksSidebar::setShown(false);
}

void sideMissionUI::setButtonState(bool forComplete)
{
    declineButton->setActive(!forComplete);
    acceptButton->setActive(!forComplete);
    completeButton->setActive(forComplete);
    // The offer selects its accept button, since the complete button is hidden then.
    Focus::select(forComplete ? Ref(m_CompleteButtonControl->object()) : acceptButton);
}

void sideMissionUI::setChoiceButtonState(bool state)
{
    showingMultipleChoice = state;
    // An empty first answer hides its button and leaves a question with two answers; the selection
    // then starts on the second button.
    choice1Button->setActive(state && !choice1Text->text.empty());
    choice2Button->setActive(state);
    choice3Button->setActive(state);
    if (state)
        Focus::select(choice1Button->isActiveSelf() ? choice1Button : choice2Button);
}

// The player is looked up after the wait, since it may have disappeared in the meantime.
Routine sideMissionUI::delayControl(bool state)
{
    co_await seconds(controlDelay);
    if (!playerControls::player)
        co_return;
    playerControls::ofPlayer().playerCanMove(state);
    playerControls::ofPlayer().playerCanAim(state);
}
