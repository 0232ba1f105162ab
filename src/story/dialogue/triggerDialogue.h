#pragma once

#include "story/dialogue/Speaker.h"

// Speaks its lines when the player first enters its volume, or when it is told to. With a
// FireEventOnDialogueFinish beside it, its own object is the finish target.
class triggerDialogue : public Component {
public:
    using dialogueClass = SpokenLine;

    std::string targetTag = "Player";
    bool oneTimeUse = true;
    // Includes the wait for the face cameras.
    float delayBeforeStart = 0;
    bool delayBasedOnAudio = false;
    // With checkControllerType, these are the lines for touch.
    std::vector<dialogueClass> dialogue;
    std::vector<dialogueClass> keyboardDialogue;
    std::vector<dialogueClass> controllerDialogue;
    bool checkControllerType = false;
    // Ignores entries during its first second.
    bool delayAbilityToUse = false;
    // Works only while the story is at `storyId`.
    bool disableFromStory = false;
    int storyId = 0;
    bool canTriggerWhenInVehicle = true;
    EventList m_TriggerWithDialogue;

    void forceStartDialogue() { startDialogue(); }

    static void describe(Type<triggerDialogue>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    void startDialogueWhenFaceCamReady();
    void startDialogue();
    void triggeredDialogue();
    const std::vector<dialogueClass>& linesForInput() const;
    float timeOf(const dialogueClass& line) const;
    Routine startDialogueWhenFaceCamReadyRoutine();
    Routine delayTrigger(float delay);
    Routine delayUse();

    bool used = false;
    bool canUse = true;
    float timeWaitedForFaceManager = 0;
    // Never cleared, so entering works once.
    std::optional<RoutineHandle> startDialogueRoutine;
};

// Speaks its lines a while after it starts.
class delayDialogue : public Component {
public:
    using dialogueClass = SpokenLine;

    float delayBeforeStart = 1;
    bool delayBasedOnAudio = false;
    std::vector<dialogueClass> dialogue;

    static void describe(Type<delayDialogue>& type);

private:
    void onStart() override;

    Routine doDelay();
    float timeOf(const dialogueClass& line) const;
};

// Runs an event list when a conversation that has this object, or one above it, as its finish target ends.
class FireEventOnDialogueFinish : public Component {
public:
    EventList m_EventToTriggerOnDialogueFinished;

    void finishedDialogue() { m_EventToTriggerOnDialogueFinished(); }

    static void describe(Type<FireEventOnDialogueFinish>& type);
};
