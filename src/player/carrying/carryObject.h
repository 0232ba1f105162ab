#pragma once

#include "game.h"

// Something that the player can pick up, carry in front of the camera, drop or throw, and place at an end point for
// good.
class carryObject : public Component {
public:
    float pickupDistance = 4;
    // Its pose under the camera, and how fast it eases there.
    Vec3 parentedPosition{0, 0.25f, 2};
    Vec3 parentedRotation;
    float parentedScale = 1;
    float lerpSpeed = 8;
    // Gets "callEvent" at the first pick-up.
    Ref<SceneObject> triggerOnPickup;
    Asset<AudioClip> pickupSound;
    Asset<AudioClip> dropSound;
    // Once placed; degrees a second.
    bool spinOnDrop = false;
    float spinSpeed = 45;
    bool canDrop = true;
    // Once a second.
    bool damageWhileHolding = false;
    float damageAmount = 0.25f;
    // Given on release.
    float forwardVelocity = 0;
    float verticalVelocity = 0;
    // Seconds from a release until it returns to its start; 0 for never.
    float resetObjectTime = 20;
    bool reparentToOrigTransform = false;

    bool playerHolding = false;

    void attachToPlayer();
    void detachFromPlayer();
    // Ignores `canDrop` and the debounce.
    void forceDrop();
    void endPickupUse(Vec3 endPos, Quat endRot);

    void fingerRaycast(Vec2 pos);
    void doRaycastEvent(float dist);
    void pressedPickupButton();
    void changeLerpSpeed(float speed) { lerpSpeed = speed; }
    void resetToOriginalPosition();
    void doVelocity();
    void doSound(const Asset<AudioClip>& clip);

    static void describe(Type<carryObject>& type);

private:
    void onStart() override;
    void onDisable() override { resetting = false; }
    void update() override;

    // False when a pick-up or release has only just happened.
    bool passDebounce();
    Routine endDebounce();
    void leaveHands();
    void fall();
    void checkForTap();
    void updateAttached();
    void updateFree();
    void hurtHolder();

    Ref<RigidBody> rig;
    Ref<SceneObject> origParent;
    Vec3 origPos;
    Vec3 origScale = Vec3::one;
    // Carried, or placed.
    bool attached = false;
    // False once placed.
    bool canUse = true;
    Vec3 targetPos;
    Quat targetRot;
    float angle = 0;
    bool triggeredOnPickup = false;
    bool resetting = false;
    bool checkingTimer = false;
    float timer = 0;
    float hurtCounter = 0;
    bool checkTap = false;
    float tapTime = 0;
    Vec2 tapStart;
};
