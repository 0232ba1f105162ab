#pragma once

#include "story/missions/sideMissionManager.h"

class sideMissionNPC;

// The panel in which a side mission is offered, its question asked, and its reward collected. All givers share it.
class sideMissionUI : public Component {
public:
    static inline Ref<sideMissionUI> ui;

    Ref<SceneObject> panel;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> reward;
    Ref<Text> cost;
    Ref<SceneObject> declineButton;
    Ref<SceneObject> acceptButton;
    Ref<SceneObject> completeButton;
    Ref<SceneObject> choice1Button;
    Ref<SceneObject> choice2Button;
    Ref<SceneObject> choice3Button;
    Ref<Text> choice1Text;
    Ref<Text> choice2Text;
    Ref<Text> choice3Text;
    Ref<Button> m_CompleteButtonControl;
    bool inUse = false;

    // The offer, the turn-in, or nothing while the giver waits for the goal.
    void showNewSideMission(const sideMissionManager::sideMission& mission, Ref<sideMissionNPC> npc);

    void acceptedMission();
    void declinedMission();
    void finishMission();
    // From 1.
    void applyChoice(int num);
    // Drops the mission of an unanswered question.
    void pressedClose();

    static void describe(Type<sideMissionUI>& type);

private:
    void onStart() override { ui = this; }
    void update() override;

    void showCompleteSideMission();
    void showMultipleChoice();
    void showTerms(const std::string& text, int price);
    void failedSideMission();
    void dismissGiver();
    void setPanelState(bool state);
    void setButtonState(bool forComplete);
    void setChoiceButtonState(bool state);
    Routine delayControl(bool state);

    int currentCost = 0;
    Ref<sideMissionNPC> targetNpc;
    sideMissionManager::sideMission curMission;
    bool showingMultipleChoice = false;
};
