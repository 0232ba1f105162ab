#pragma once

#include "game.h"

#include <cstdint>

class enemyAnimator;
class raceManager;

namespace engine {
struct Touch;
}

// A hover vehicle, a mount, or a race's rival that drives itself. It holds itself at a height above the ground and
// carries the player as its child. Its nose points along its negative x axis, and its right side along z.
class basicVehicle : public Component {
public:
    float speed = 40;
    // Also the rate at which strafing dies away.
    float acceleration = 5;
    float slowDown = 0.5f;
    // In degrees a second.
    float turnSpeed = 60;
    // The rate at which the direction of travel follows the nose.
    float drift = 1;
    float turnAcceleration = 6;
    // Seconds near top speed before the rider shakes.
    float shakeSpeed = 0.05f;
    float shakeIntensity = 0.33f;
    float idleHeight = 1;
    float activeHeight = 2.5f;
    float heightChangeSpeed = 2;
    float slopeSpeed = 2;
    // Over ground farther away than this, it falls.
    float heightCheck = 5;
    // No reverse, no strafing, and half speed in water.
    bool animalMount = false;
    bool useStrafe = true;
    bool usePitch = true;
    Ref<SceneObject> matchStartingRotation;
    Ref<SceneObject> matchPosition;
    float matchOffset = 0;
    // The part that banks.
    Ref<SceneObject> yChild;
    Ref<SceneObject> playerPosition;
    Ref<SceneObject> playerExitPosition;
    // Shown while it is free.
    Ref<SceneObject> enterParticle;
    Ref<SceneObject> playerModel;
    Ref<ParticleSystem> exhaust;
    Ref<AudioSource> engineAudioSource;
    Asset<AudioClip> collisionSound;
    // What it hovers over.
    LayerMask layerMask = LayerMask::rays;
    // The gimbal tilts with the slope, and the model below it carries the yaw.
    Ref<SceneObject> gimbal;
    Ref<SceneObject> vehicleModel;
    bool isAI = false;
    Ref<raceManager> targetRaceManager;
    Ref<ParticleSystem> collisionParticle;
    bool canDriveVehicle = true;
    // The rider then cannot leave until the race is over.
    bool startRaceOnEnter = false;
    Ref<enemyAnimator> enemyAnim;
    // In pixels.
    float throttleDeadzone = 60;
    float turnDeadzone = 60;
    float strafeDeadzone = 60;

    bool IsPlayerInVehicle() const;
    float getMagnitude() const;
    Vec3 nose() const { return -object().right(); }

    void playerEnter();
    void playerExit();
    // Leaves the rider where she is, to free herself.
    void forcePlayerExit();
    void setVehicleState(bool state);
    void moveTo(const SceneObject& place);
    void getNewNode();
    void resetNode() { targetNode = nullptr; }
    void setToAI();
    void enteredWater();
    void exitedWater();
    void vehicleDestroyed();

    static void describe(Type<basicVehicle>& type);

private:
    struct TouchStick {
        Vec2 start;
        Vec2 end;

        void follow(const Touch& touch);
        // Signed pixels sideways, after the sensitivity and the dead zone.
        float sideways(float deadzone, float most) const;
    };

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onControllerHit(const ControllerHit& hit) override;

    void setInUse(bool state);
    void runEngines(Routine change);
    void setEnginePitch(float pitch) const;
    Vec3 exitPoint() const;
    Routine doExit(bool affectPlayer);
    Routine startEngines();
    Routine stopEngines();

    void followTouches();
    void readKeys();
    void readController();
    void readTouches();
    void readCancel() const;
    void readSpace() const;
    void throttle(bool forward, bool backward);
    void strafe(float amount);
    void steerRival();
    void rotateToTarget(const SceneObject& node);

    void updateSound();
    void updateRider();
    void setNewShakePos(float i);
    void hover();
    void drive();
    void updateMomentum(float step);
    void turnAndBank();
    void move(float step);
    void rotateToSlope();
    void knock();
    void doCollisionSound();
    void doCollisionParticle(Vec3 point) const;
    Routine resetCollisionSound();

    Ref<AudioSource> moveAudioSource;
    // Enabled only while the engines run.
    Ref<CharacterController> controller;
    // The rider.
    Ref<SceneObject> target;
    bool vehicleActive = false;
    bool enginesRunning = false;
    RoutineHandle engineChange;
    bool exiting = false;
    bool destroyed = false;

    // The direction that this frame's input asks for, and the yaw that it has steered to.
    Vec3 vel;
    float angle = 0;
    TouchStick leftJoy;
    TouchStick rightJoy;
    Ref<SceneObject> targetNode;

    float forwardMomentum = 0;
    // The bank, in degrees, that this frame's strafing asks for.
    float strafeAngle = 0;
    // Positive to the left.
    float strafeMomentum = 0;
    // The direction of travel, which lags behind the nose.
    Vec3 shipVelocity;
    // The speed and the turn rate, smoothed.
    float accelMag = 0;
    float lookVel = 0;
    Vec3 shakePos;
    float shakeCounter = 0;
    bool useCollisionSound = true;
    // The seconds she has been driven, counted in steps; the step under way; when the last head-on contact took its
    // knock off her speed, in which step, and what share; and when the contact she is in began.
    double driven = 0;
    std::int64_t driveStep = 0;
    double lastKnockTime = -1;
    std::int64_t lastKnockStep = -1;
    float knockShare = 0.5f;
    double bumpTime = -1;

    // The vertical speed of a fall.
    float gravity = 0;
    bool inAir = false;
    Quat normal;
    // The level that stands in for the ground while it is in water.
    std::optional<float> yClamp;
    float targetWater = 1;
    float waterSpeed = 1;
};
