#pragma once

#include "story/missions/sideMissionManager.h"

// A character who offers one side mission, named or drawn at random, and sets the scene for it. One who has nothing
// to offer leaves.
class sideMissionNPC : public Component {
public:
    using locationType = ::locationType;
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<SpriteRenderer> missionIcon;
    Ref<SpriteRenderer> missionCompleteIcon;
    // Left empty, one is drawn from the catalogue of `location`.
    std::string specificMission;
    locationType location = locationType::planet;
    float startDelay = 3;
    // Also spawned when a named giver finds its mission accepted already.
    Template spawnOnAccept;
    Ref<SceneObject> spawnPos;
    Objects activateOnAccept;
    Objects activateOnFail;
    Objects activateOnSucceed;

    void doRaycastEvent(float dist);
    void doTapEvent();
    void setDecision(bool accepted);
    void setShowingMessage(bool state) { showingMessage = state; }
    void applyDisableNPC();
    void turnOffNPC() { object().setActive(false); }

    static void describe(Type<sideMissionNPC>& type);

private:
    void onStart() override;
    void update() override;
    void onDisable() override;

    Routine takeMission();
    void takeRandomMission();
    void takeNamedMission();
    void resumeMission();
    void showMessage();
    void chooseIcon();
    void showIcons(bool offer, bool turnIn);
    void setTipDisabled(bool disabled);
    void listen();
    void MissionFailedEvent(const std::string& missionName);
    void MissionSucceededEvent(const std::string& missionName);
    void checkForSpawnAndActivate();
    void checkSucceedActivate();
    void setActivateFailState(bool state);

    std::optional<sideMissionManager::sideMission> curMission;
    bool canUse = true;
    bool showingMessage = false;
    // The icon is chosen once for each approach.
    bool checkedState = false;
    bool listening = false;
    Ref<SceneObject> targetSpawn;
};
