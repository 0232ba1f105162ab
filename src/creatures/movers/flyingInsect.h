#pragma once

#include "game.h"

class animalLand;

// An insect: it flies short courses around its home, lands, rests and takes off again. It faces forward, and sets the
// parameter "flying".
class flyingInsect : public Component {
public:
    Ref<Animator> animator;
    float idleTime = 10;
    float flyingTime = 20;
    // In one flight.
    int courseChanges = 4;
    // Seconds of hovering at each point it reaches.
    float delayCourseChange = 0;
    float startYOffset = 0;
    float speed = 4;
    float turnSpeed = 4;
    // The name of the objects it lands on.
    std::string specialLand = "insectLand";
    // Above 0, the rate at which its velocity follows its course.
    float smoothing = 0;
    float originDistance = 30;
    float targetDistance = 8;
    float groundHeight = 5;
    float targetAccuracy = 0.5f;
    bool flyTowardsLook = false;
    bool onlyYRotation = true;

    void alerted();
    void checkLandTrigger(SceneObject& other);
    const std::string& getLandTag() const { return specialLand; }

    static void describe(Type<flyingInsect>& type);

private:
    void onStart() override;
    void update() override;
    void onDisable() override;

    void planFlight();
    void steer(float remaining);
    void advance(float remaining);
    void rotateToTarget();
    void startFlying();
    void setNewFlyingCourse() { setCourseAround(object().position(), targetDistance); }
    void setFlyingCourseForOrigin();
    void setCourseAround(Vec3 center, float reach);
    void doWallCheck();
    void doLand();
    void checkForSpecialLanding(SceneObject& spot);
    void doSpecialLand(Vec3 spot);
    void releaseLand();
    Routine resetWall();
    Routine courseChangeDelay();

    Ref<CharacterController> controller;
    Ref<animalLand> occupiedLand;
    Vec3 origPos;
    Vec3 targetPos;
    Vec3 move;
    float origTurnSpeed = 0;
    float timeInAir = 0;
    float stateTime = 0;
    float wallCheck = 0;
    bool flying = false;
    bool flyAnimation = false;
    bool waitingCourse = false;
    bool wallReset = false;
};

// A spot on which one insect at a time may land.
class animalLand : public Component {
public:
    bool getOccupied() const { return occupied; }
    void setOccupied(bool state) { occupied = state; }

    static void describe(Type<animalLand>& type);

private:
    void onStart() override;

    bool occupied = false;
};

// The sensor below an insect that finds landing spots.
class specialLandTrigger : public Component {
public:
    // By default its parent.
    Ref<flyingInsect> insectScript;

    static void describe(Type<specialLandTrigger>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    std::string landTag;
};
