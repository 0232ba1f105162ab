#pragma once

#include "creatures/bosses/Boss.h"

// The Junk Beast fights from one spot. It shows the player its shell (+z) and fires spikes, then turns its face (-z),
// sucks her in and swipes, then jumps round again. Only explosions and hits on its head hurt it.
class bigMonsterBoss : public Boss {
public:
    float jumpSpeed = 8;
    float gravityMultiplier = 16;
    // While it sucks.
    float turnSpeed = 0;
    Asset<AudioClip> swipeSound;
    Asset<AudioClip> shootSound;
    Ref<Animator> targetAnimator;
    // A spike leaves along each one's downward axis.
    std::vector<Ref<SceneObject>> spikePoints;
    Template iceSpike;
    Ref<SceneObject> stunParticle;
    // A force, applied for one step.
    float spikeSpeed = 30;
    Ref<SceneObject> doorTrigger;
    Ref<ParticleSystem> windParticle;
    Ref<ParticleSystem> junkParticle;
    Ref<AudioSource> windSound;
    Ref<SceneObject> velocityTrigger;
    bool canUseSpikes = false;

    bigMonsterBoss() : Boss("Junk Beast", 20) {}

    void startBoss();
    void specialHit(float amount);
    void headHit(float amount) { specialHit(amount); }
    void explosionHit(float amount);
    void doStun();
    // Cancels the next stun.
    void ignoreStun() { canStun = false; }
    void shootSpikes();
    void doDeath() override;

    static void describe(Type<bigMonsterBoss>& type);

private:
    void onCreate() override;
    void update() override;
    Routine deathAnimation() override;

    Routine introBoss();
    Routine jumpFlip();
    Routine jumpShake();
    void shellRotate();
    void rotateToTarget();
    void turnAlong(Vec3 direction, float rate);
    Routine stopShellAttack();
    Routine recoverStun();
    void startSucking();
    void suck();
    void stopSucking();
    void setSuction(bool on);
    Routine doSwipe();
    Routine lunge(Vec3 from, Vec3 to);

    Ref<CharacterController> controller;
    Ref<SceneObject> target;
    // The way it turns to.
    Quat lookRot;
    float gravity = 0;
    bool shellAttack = false;
    // Seconds of the shell phase, and some more for each hit.
    float shellCounter = 0;
    // Explosions count in full. It lasts until a shell phase runs out by itself.
    bool stunned = false;
    bool sucking = false;
    float suckCounter = 0;
    bool swiping = false;
    // Every lunge starts and ends here.
    Vec3 origPos;
    bool followTarget = false;
    bool canHurt = true;
    bool canStun = true;
};

// The Junk Beast's weak point.
class bigMonsterHead : public Component {
public:
    Ref<bigMonsterBoss> bossMonster;

    void gotHit(float amount) { bossMonster->specialHit(amount); }
    void ignoreStun() { bossMonster->ignoreStun(); }

    static void describe(Type<bigMonsterHead>& type);
};

// Fires a volley whenever the Junk Beast's animation switches it on.
class monsterShotAnimation : public Component {
public:
    Ref<bigMonsterBoss> bossScript;

    static void describe(Type<monsterShotAnimation>& type);

private:
    void onEnable() override;
};

// Marks a spike.
class monsterSpike : public Component {};
