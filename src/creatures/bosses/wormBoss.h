#pragma once

#include "creatures/bosses/Boss.h"

// The Xenite Quarry Worm. It bursts from one hole after another: from the bottom ones it spits, from the top ones it
// throws a bomb. Its model points along +z, out of the hole.
class wormBoss : public Boss {
public:
    struct wormPosition {
        // Inside the hole, and where the body stands out of it.
        Ref<SceneObject> start;
        Ref<SceneObject> end;

        static void describe(Type<wormPosition>& type);
    };

    Ref<SceneObject> rockParticle;
    Template spitProjectile;
    Template bombProjectile;
    Ref<SceneObject> projectilePos;
    Ref<Animator> targetAnimator;
    Asset<AudioClip> spitSound;
    Asset<AudioClip> bombSound;
    Asset<AudioClip> emergeSound;
    Asset<AudioClip> emergingSound;
    Asset<AudioClip> retreatSound;
    Template pistolAmmo;
    // A hidden child, left behind at the death.
    Ref<SceneObject> xeniteDrop;
    std::vector<Ref<SceneObject>> activateOnDeath;
    Ref<SceneObject> doorTrigger;
    std::vector<wormPosition> bottomPositions;
    // At least three: it first appears from the third.
    std::vector<wormPosition> topPositions;
    Ref<SceneObject> headHinge;

    wormBoss() : Boss("Xenite Quarry Worm", 20) {}

    void startBoss();
    void gotHit(float amount);
    void explosionHit(float amount);

    static void describe(Type<wormBoss>& type);

private:
    void onStart() override;
    void update() override;
    Routine deathAnimation() override;

    void pickNewPosition();
    Routine waitToMove();
    void slide();
    Routine doAttack();
    Routine recoil();
    void spit(const Template& projectile, Vec3 force);
    void offerAmmo();
    void turnHead();
    void setRocksFalling(bool on) const;
    Routine hurtAnimation();

    Ref<SceneObject> targetStart;
    Ref<SceneObject> targetEnd;
    float moveTime = 0;
    bool usingBottom = false;
    // It is sliding out.
    bool canMove = false;
    bool recoiling = false;
    // The first appearance is only a roar.
    bool canAttack = false;
    Ref<SceneObject> target;
    Ref<SceneObject> targetAmmo;
};
