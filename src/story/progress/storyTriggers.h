#pragma once

#include "game.h"

// Completes one story step when the player enters, or when its scene starts. It never skips a step.
class storyTrigger : public Component {
public:
    // The counter afterwards: one more than the step being played.
    int completedId = 0;
    float completeDelay = 0;
    bool autoComplete = false;
    // Clears the mission log's running line of the step being left.
    bool eraseMissionUpdates = true;

    Routine doCompletion();
    void doComplete();

    static void describe(Type<storyTrigger>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

// Moves the counter when the cutscene on or above it ends.
class cutsceneUpdateStory : public Component {
public:
    // Otherwise the counter is set silently, even backwards: not for a cutscene that can be replayed.
    bool showCompletion = false;

    void updateStory(int id);

    static void describe(Type<cutsceneUpdateStory>& type);
};

// Writes the mission log's running line for a step, once.
class storyDescriptionUpdate : public Component {
public:
    enum class storyUpdateTrigger { onEnter, onExit, onEnable, onDisable, onCallEvent };

    storyUpdateTrigger triggerType = storyUpdateTrigger::onEnter;
    std::string message;
    // Stays silent once its step is past.
    bool disableFromStory = true;
    int storyId = 0;

    void callEvent() { happened(storyUpdateTrigger::onCallEvent); }
    void doEvent();

    static void describe(Type<storyDescriptionUpdate>& type);

private:
    void onCreate() override;
    void onEnable() override { happened(storyUpdateTrigger::onEnable); }
    void onDisable() override { happened(storyUpdateTrigger::onDisable); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void happened(storyUpdateTrigger event);
    static bool isPlayer(const SceneObject& other) { return other.hasTag("Player"); }

    bool used = false;
};

// A pickup that switches an object on and says so.
class storyUnlockPickup : public Component {
public:
    Ref<SceneObject> activateObject;
    Template destroyParticle;
    std::string notification;
    float timeOnScreen = 0;

    void doDestroy();

    static void describe(Type<storyUnlockPickup>& type);

private:
    void onTriggerEnter(Collider& other) override;

    bool used = false;
};
