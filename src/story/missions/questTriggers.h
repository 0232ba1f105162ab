#pragma once

#include "game.h"

// A mission's item lying in the world, collected by coming close. It is there only while the mission is accepted.
class questPickup : public Component {
public:
    std::string progressId;
    std::string itemName;
    bool showNotification = true;
    Template breakParticle;

    static void describe(Type<questPickup>& type);

private:
    void onStart() override;
    void physicsUpdate() override;

    void pickUp();

    bool pickedUp = false;
    // Seconds since the player was last looked for.
    float counter = 0;
};

// Counts one step of an accepted mission when it is entered or activated.
class questTrigger : public Component {
public:
    enum class triggerTypes { puzzleEvent, onTriggerEnter };

    std::string progressId;
    bool showNotification = true;
    std::string notifyMessage = "Action Complete";
    std::string triggerTag = "Player";
    triggerTypes triggerType = triggerTypes::puzzleEvent;
    Ref<SceneObject> disableNoMission;
    // Only if its own step completes the mission.
    Ref<SceneObject> activateOnComplete;

    void callEvent();

    static void describe(Type<questTrigger>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    void countStep();

    bool used = false;
};

// Fails an accepted mission, at most once.
class questFailTrigger : public Component {
public:
    enum class triggerTypes { onEnable, onEnter, onExit, puzzleEvent };

    std::string missionName;
    std::string triggerTag = "Blue";
    triggerTypes triggerType = triggerTypes::onEnable;

    void callEvent() { fireOn(triggerTypes::puzzleEvent); }

    static void describe(Type<questFailTrigger>& type);

private:
    void onEnable() override { fireOn(triggerTypes::onEnable); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void fireOn(triggerTypes cause);

    bool used = false;
};
