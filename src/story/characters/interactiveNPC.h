#pragma once

#include "story/characters/indoorNPC.h"

// A place where a passing character stops to work for a while.
class npcWorkObject : public Component {
public:
    // The animator's bool.
    std::string workAnimation;
    // Where the worker stands, and what it faces.
    Ref<SceneObject> workPosition;
    Ref<SceneObject> workTarget;
    bool inUse = false;

    void checkSetup(SceneObject& other);
    void setWorkingState(bool state) { inUse = state; }

    static void describe(Type<npcWorkObject>& type);

private:
    void onTriggerEnter(Collider& other) override;
};

// A character who strolls about near where it started, stops to talk to those it runs into, and works at the work
// spots it passes.
class interactiveNPC : public StationCharacter {
public:
    float walkSpeed = 3;
    float idleMin = 2;
    float idleMax = 5;
    // From further away than this, it walks home.
    float maxStrayDistance = 20;
    float randomDistanceRange = 15;
    // Gets the float "speed", and a bool for each gesture.
    Ref<Animator> targetAnimator;
    std::vector<std::string> animatorGestures;
    // Active during a meeting.
    Ref<SceneObject> activateOnInteract;
    // Meeting or working.
    bool interacting = false;
    bool working = false;
    bool walking = false;

    // Starts a meeting; with none, ends it for both.
    void setInteractiveTarget(Ref<SceneObject> other, float time);
    void forceStop();
    // False while it is busy.
    bool setToWork(const std::string& workType, Ref<SceneObject> walkPos, Ref<SceneObject> rotPos,
                   Ref<npcWorkObject> w);
    void stopWorking();
    void setWalkState(bool state);
    void setNewDestination();
    void doGesture();
    void doWorkGesture();

    static void describe(Type<interactiveNPC>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    // Each returns the direction to walk in this frame.
    Vec3 work();
    Vec3 meet();
    Vec3 walk();
    Vec3 idle();

    Vec3 facing() const { return -yChild->forward(); }
    void advance(Vec3 move);
    void checkRay();
    void offerMeeting(SceneObject& other);
    Routine applyGesture(std::string param);
    Routine resetInteract();
    Routine delayColliderResizing();

    Ref<CharacterController> controller;
    Ref<SceneObject> interactiveTarget;
    Vec3 origPos;
    float gravity = 0;
    bool canInteract = true;
    bool firstGesture = false;

    // Seconds left: of this idle or walking phase, until the next gesture, and of the meeting or the work.
    float counter = 2;
    float gestureDelay = 0;
    float interactTime = 0;
    float rayCounter = 0;

    Ref<npcWorkObject> curWorkObj;
    // Forgotten on arrival.
    Ref<SceneObject> workWalkPosition;
    Ref<SceneObject> workRotPosition;
    std::string workAnimType;
};
