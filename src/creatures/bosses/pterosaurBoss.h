#pragma once

#include "creatures/bosses/Boss.h"

// The shock sphere of Zezoze's pound: a trigger that grows for a moment, and is otherwise nothing.
class pterosaurPound : public Component {
public:
    void doColliderGrow();

private:
    void update() override;

    float goTime = 0;
    bool growing = false;
};

// Zezoze. It crosses its arena from side to side with an attack run at the player in between, and dives on a player
// who keeps out of its sight. Explosions do not hurt it.
class pterosaurBoss : public Boss {
public:
    float flySpeed = 12;
    float turnSpeed = 1;
    // The head joint. Its flight turns the whole body to the player, so nothing turns the head alone.
    Ref<SceneObject> headHinge;
    Ref<Animator> targetAnimator;
    Asset<AudioClip> attackSound;
    Asset<AudioClip> startPound;
    Asset<AudioClip> groundHit;
    std::vector<Ref<SceneObject>> leftTargets;
    std::vector<Ref<SceneObject>> rightTargets;
    Ref<ParticleSystem> groundParticle;
    Ref<pterosaurPound> poundCol;
    Ref<SceneObject> activateOnDeath;

    pterosaurBoss() : Boss("Zezoze", 40) {}

    void startBoss();
    void gotHit(float amount);
    void doDeath() override;

    static void describe(Type<pterosaurBoss>& type);

private:
    void onStart() override;
    void update() override;
    Routine deathAnimation() override;

    void fall();
    void steer(float gap);
    void checkGoal(float gap);
    void chooseDirection();
    void checkForPound();
    void rotateToTarget(float yo);
    bool seePlayer();
    void chooseTarget(const std::vector<Ref<SceneObject>>& side);
    void switchSide();
    void targetPlayer();
    void applyAttack();
    void hitGround();
    Routine prepareForPound();
    Routine recoverFromPound();

    Ref<CharacterController> controller;
    // A patrol point or the player.
    Ref<SceneObject> target;
    // Whether the next switch goes to the left.
    bool dir = false;
    // Whether reaching the goal starts an attack run.
    bool canAttack = false;
    bool isAttacking = false;
    bool targetingPlayer = false;
    bool targetPound = false;
    bool isPounding = false;
    bool recovering = false;
    bool moving = false;
    // Frames of this run in which the player was hidden.
    int seeCounter = 0;
    float targetDist = 3;
    float yOffset = 0;
    // Seconds of attack runs since the last one was given up.
    float attackCounter = 0;
    float gravity = 0;
    Vec3 lastMove;
    Vec3 targetMove;
};
