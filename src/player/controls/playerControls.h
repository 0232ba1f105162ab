#pragma once

#include "game.h"

class basicVehicle;
class musicManager;
class playerWeapons;

namespace engine {
struct Touch;
}

// The first-person controller of the player on foot, and the statics through which the game knows the player.
// Water, the ball form, a freeze, a ride and the teleport lock are states of it that combine freely.
class playerControls : public Component {
public:
    static inline Ref<SceneObject> player;
    static inline Ref<CharacterController> controller;
    // What the input asks for, whether or not something is in the way.
    static inline Vec3 playerVelocity;
    // This frame's smoothed look input, before the sensitivity.
    static inline Vec2 lookLerp;
    static inline float strafeVelocity = 0;
    static inline bool canMove = false;
    static inline bool inWater = false;
    static inline bool inTunnel = false;
    // A conversion chamber is open around the player.
    static inline bool m_bInsideVehicle = false;

    float speed = 11;
    // Pitch limits in degrees.
    float minY = -60;
    float maxY = 60;
    bool glideBoots = true;
    // What the action ray and the ball's camera ray hit.
    LayerMask layerMask = LayerMask::rays;
    Ref<SceneObject> cam;
    Ref<SceneObject> playerModel;
    Ref<SceneObject> quelliumBall;
    Ref<SceneObject> freezeModel;
    Ref<SceneObject> iceBreakParticle;
    Ref<ParticleSystem> bubbles;
    Ref<ParticleSystem> splashParticle;
    Ref<SceneObject> underwater;
    Ref<Image> startJoy;
    Ref<Image> endJoy;
    Ref<AudioSource> glideSrc;
    Asset<AudioClip> jumpSound;
    Asset<AudioClip> landSound;
    Asset<AudioClip> waterSplash;
    Asset<AudioClip> waterEmerge;
    // These two lie outside the player, and may be none.
    Ref<musicManager> music;
    Ref<SceneObject> map;

    // The vertical speed, in steps of 8 units a second.
    float gravity = 0;
    bool usingGravity = true;
    bool canAim = true;
    bool isPaused = false;
    // The last input came from keys, the mouse or a controller, not from a touch.
    bool usingController = false;
    bool scanning = false;
    bool frozen = false;
    bool quelliumForm = false;
    bool inVehicle = false;
    bool canExitVehicle = true;
    Ref<basicVehicle> targetVehicle;

    // The player's own; throws when there is no player.
    static playerControls& ofPlayer() { return *player->get<playerControls>(); }
    // Whether this frame's Cancel is meant for what the player holds.
    static bool isDropPressed();

    // A player who cannot move cannot be hurt either.
    void playerCanMove(bool state);
    void playerCanAim(bool state) { canAim = state; }
    void setGravityState(bool state) { usingGravity = state; }
    void setPause(bool state) { isPaused = state; }
    void setScanState(bool state) { scanning = state; }
    void setCharacterControllerState(bool state);
    void updateUpgrade();
    // Takes the player off whatever carries it, so that it outlives the scene.
    void detach();

    void doJump();
    void releaseJump();
    // Needs no ground.
    void forceJump();
    void startGlide();
    void stopGlide();
    void checkForAction();
    void addSwingVelocity(Vec3 dir);
    void enteredVelocityTrigger(Vec3 velocity) { addedVelocity = velocity; }
    void exitedVelocityTrigger() { addedVelocity = {}; }
    void playerFellThroughMap();
    void doSound(const Asset<AudioClip>& sound);
    void addDebugResources();

    void enteredWater();
    void exitedWater(bool useParticle);

    void setQuelliumFormState(bool state);
    void setToQuelliumBall();
    void ForceQuelliumModeOff();

    void doFreeze();
    void cancelFreeze();
    void playerFrozen(bool state) { canMove = !state; }

    void enteredVehicle(Ref<basicVehicle> vehicle);
    void exitVehicle();
    // Whether a leave request would be taken now: the race lets her go and the vehicle is down to a walk.
    bool mayExitVehicle() const;
    void fastExitVehicle();
    void finishVehicleExit();

    void lockPlayerAndCamera();
    void unlockPlayerAndCamera();
    // Levels the view with the horizon, so that a return to a checkpoint after a death looking up or down does not come
    // back looking at the sky or the ground.
    void levelView();
    void camTeleportLerp(bool state) { lerpCamera = state; }

    static void describe(Type<playerControls>& type);

private:
    static constexpr float ballSpeedFactor = 1.5f;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onControllerHit(const ControllerHit& hit) override;

    void leaveScene();
    void endTimedStates();

    void readTouches();
    void readStickTouch(const Touch& touch);
    void releaseStick();
    void showStick(bool shown);
    Routine showStickSoon();
    void takeMouseMovement();
    void readDevices();
    void readButtons();
    void readWeaponButtons();
    void readReleases();

    void readTrinkets();
    float fullSpeed() const { return speed * speedModifier * speedMultiplier; }
    void applyGravity();
    void fallOrSwim();
    void updateJump();
    void look();
    void move();
    Routine swing(Vec3 push);

    void updateIceShell();
    void updateBallForm();
    void updateWalkingForm();
    void easeBodyTowards(float radius, float height, Vec3 center);
    void showMap(bool shown);
    void showVehicleBar(bool shown);
    Routine delayTurnOffBall();
    Routine thawLater();
    Routine showIceBreak();
    Routine shrinkModel();

    Ref<playerWeapons> pWeapons;

    // Sideways and forward, each -1..1.
    float x = 0;
    float z = 0;
    int curTouch = -1;
    Vec2 leftStickStart;
    bool usingJoystick = false;

    // From the look stick or the look pad, raw and smoothed, and the degrees that one unit of it turns.
    Vec2 lookMove;
    Vec2 smoothedLookMove;
    Vec2 sensitivity;
    // Pixels of mouse movement that have not turned the view yet.
    Vec2 mouseToTurn;
    float rotY = 0;

    // The run-speed upgrade, and the capacitor trinket.
    float speedModifier = 1;
    float speedMultiplier = 1;
    Vec3 swingVelocity;
    Vec3 addedVelocity;
    Vec3 realtimeAddedVel;

    // How much `gravity` falls while this frame's move is made: the move takes the mean, so that a jump rises as
    // high and carries as far at any frame rate.
    float fallInFrame = 0;
    // Seconds in the air.
    float jumpCounter = 0;
    bool canJump = false;
    bool tooSteep = false;
    bool holdingJump = false;
    bool forcingJump = false;
    // A press that still waits for ground, and its age.
    bool applyJump = false;
    float applyJumpCounter = 0;
    // That press came while a jump was allowed. A press is read after this frame's jump, so at a low frame rate the
    // ledge's grace could run out before the next one, and the jump would be lost.
    bool pressedInTime = false;
    bool canGlide = false;
    bool gliding = false;
    float glideCounter = 0;

    float quelliumBallCounter = 0;
    bool cameraLocked = false;
    bool lerpCamera = false;
    // The camera is back in the head.
    bool doneLerping = true;
};
