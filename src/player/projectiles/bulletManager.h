#pragma once

#include "game.h"

// The projectile that the player, creatures and ships share. It either flies to a point that a ray has already chosen,
// and cannot miss, or flies freely on its character controller until it touches something.
class bulletManager : public Component {
public:
    // The scale that it grows to on the way to a chosen point.
    Vec3 targetSize;
    // Not read: a projectile lives until it arrives or touches something.
    float lifeTime = 1;
    Template impactParticle;
    Template enemyParticle;
    // Hundreds of units a second to a chosen point; units a second in free flight.
    float speed = 1;
    // Leaves the damage to the bombProjectile beside it.
    bool usesExplosion = false;
    // Always homes.
    bool shipMissile = false;
    // Not read: what a missile hurts is decided by ignorePlayer.
    bool enemyMissile = false;
    bool useParticle = true;
    bool useRaycastHit = true;
    // Fired by the companion.
    bool vezezidBullet = false;
    // Never hurts the player, and wakes what it hits.
    bool ignorePlayer = false;
    float damage = 1;
    // Not read: the arrival is kept by arrived.
    bool used = false;
    // What takes the hit; in free flight, what it homes on.
    Ref<SceneObject> targetHit;

    // Free flight ignores both, and sets off straight ahead.
    void setDestination(Vec3 hitPoint, Ref<SceneObject> target);
    void setDamage(float amount) { damage = amount; }
    void setHomingTarget(Ref<SceneObject> other) { targetHit = other; }
    // Takes it only while homing without a target.
    void getHomingTarget(Ref<SceneObject> other);
    void cancelParticle() { useParticle = false; }

    static void describe(Type<bulletManager>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision&) override;
    void onControllerHit(const ControllerHit&) override { touch(); }

    void flyToPoint();
    void flyFreely();
    static bool strikes(const SceneObject& other);
    void touch();
    void arrive();
    void strike(SceneObject& target);

    Ref<CharacterController> controller;
    Vec3 startPos;
    Vec3 impactPos;
    Vec3 forwardMovement;
    float goTime = 0;
    bool homing = false;
    bool arrived = false;
};
