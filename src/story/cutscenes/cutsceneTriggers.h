#pragma once

#include "game.h"

// What the two cutscene triggers share: they freeze the player, start a cutscene, and let the player go again after
// `cutsceneDelay`, or earlier when the cutscene is skipped or the trigger goes away.
class CutsceneStarter : public Component {
public:
    Ref<SceneObject> cutsceneManager;
    float cutsceneDelay = 10;

    static void describe(Type<CutsceneStarter>& type);

protected:
    void freeze(Ref<SceneObject> player);
    void startCutscene();
    void release();

    bool activated = false;

private:
    void onDisable() override { release(); }

    Ref<SceneObject> frozen;
};

// Starts a cutscene when the player walks or rides in, or with its scene. Silent when a finished step is replayed.
class inGameCutscene : public CutsceneStarter {
public:
    float delayBeforeStart = 0;
    // Retires itself and its cutscene when the level resumes at a checkpoint.
    bool disableForCheckpoint = false;
    bool activateOnEnable = false;
    bool canTriggerWhenInVehicle = true;

    void doActivation(Ref<SceneObject> other);

    static void describe(Type<inGameCutscene>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Routine play(Ref<SceneObject> other);

    bool lockedByStory = false;
};

// Starts a cutscene when the player walks in, whatever the story's step.
class cutsceneTrigger : public CutsceneStarter {
public:
    // Armed only `m_ActivateDelay` seconds after it is created.
    bool m_DelayedActivate = false;
    bool m_Active = true;
    float m_ActivateDelay = 0;

    void ActivateNow() { m_Active = true; }

    static void describe(Type<cutsceneTrigger>& type);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    Routine armLater();
    Routine play(Ref<SceneObject> player);
};

// The exit of a level: fades to the star map.
class endSceneTrigger : public Component {
public:
    std::string targetTag = "Player";

    void endScene();

    static void describe(Type<endSceneTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;

    bool used = false;
};
