#pragma once

#include "game.h"

class hitEnemy;

// A club, found gun or shield that the player holds instead of a gun, until it is dropped or used up.
// It never leaves its scene.
class temporaryWeapon : public Component {
public:
    enum class tempType { melee, projectile, throwable, shield };

    // Uses left.
    int health = 10;
    float pickupDistance = 4;
    // Its pose in the hand.
    Vec3 parentedPosition{0, 0.25f, 2};
    Vec3 parentedRotation;
    float parentedScale = 1;
    Template breakParticle;
    tempType weaponType = tempType::melee;
    float damage = 1;
    // Seconds of a swing, or between shots.
    float attackTime = 1;
    Asset<AudioClip> pickupSound;
    Asset<AudioClip> attackSound;
    float attackSoundDelay = 0;
    Ref<Animator> animator;
    std::string parameter = "attack";
    Ref<hitEnemy> hEnemy;
    Template projectile;
    // For a projectile that is a plain rigid body.
    float projectileVelocity = 20;
    // 100 never strays.
    float projectileAccuracy = 97;
    Ref<SceneObject> projectilePos;
    // Shown while it is held.
    Ref<SceneObject> arm;

    void fingerRaycast();
    void doRaycastEvent(float distance);
    void pressedPickupButton();
    void attachToPlayer();
    // Only for the weapon set; everybody else drops it through notifyWeapons.
    void detachFromPlayer();
    void notifyWeapons();
    // Lets it glide to a fixed pose, and stay there.
    void endPickupUse(Vec3 endPos, Quat endRot);

    void mobileButtonDown() { attacking = true; }
    void mobileButtonUp() { attacking = false; }
    void gotHit();
    void reduceHealth();
    void doDestroy();

    static void describe(Type<temporaryWeapon>& type);

private:
    void onStart() override;
    void update() override;
    void OnLevelFinishedLoading();

    bool isHeld() const;
    void setInHand(bool held);
    Routine delayPickup();
    void easePose();

    void attack();
    void doMeleeAttack();
    void shootProjectile();
    Routine doAnimation(float duration);
    Routine doAttackSound();
    void setArmed(bool armed);

    Vec3 targetPos;
    Quat targetRot;
    Vec3 origScale;
    float attackCounter = 0;
    bool attached = false;
    bool attacking = false;
    bool attackActive = false;
    bool canUse = true;
    bool broken = false;
};
