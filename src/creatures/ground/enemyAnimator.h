#pragma once

#include "game.h"

class basicGroundEnemy;

// Picks a creature's animation from its measured speed, plays its sounds and turns its head. Characters and mounts use
// it too. It sets the parameters "isIdle", "isWalking", "isRunning", "isAttacking" and "dead".
class enemyAnimator : public Component {
public:
    struct floatRange {
        float min = 0;
        float max = 0;

        bool holds(float value) const { return min < value && value < max; }

        static void describe(Type<floatRange>& type);
    };

    floatRange walkSpeedRange;
    floatRange runSpeedRange;
    Ref<Animator> animator;
    Ref<SceneObject> headHinge;
    Asset<AudioClip> attackSound;
    Asset<AudioClip> hurtSound;
    Asset<AudioClip> deathSound;
    Asset<AudioClip> seeSound;
    bool limitAttackSound = true;
    // For a head that faces forward, not backward like a creature's.
    bool invertHeadLook = false;
    float headTurnDistance = 30;
    bool autoUsePlayerForHead = false;
    // Greets the player with the see sound, once.
    bool interactiveNPC = false;

    void setHeadTarget(Ref<SceneObject> other);
    void setWaterState(bool state);
    void doAttackAnimation();
    void doSeeSound();
    void enemyHurt();
    void enemyDied();

    static void describe(Type<enemyAnimator>& type);

private:
    enum class Gait { none, idle, walking, running };

    void onStart() override;
    void update() override;

    float measureSpeed();
    void chooseGait(float vel);
    void setGait(Gait next);
    void lookAtTarget();
    void relaxHead();
    void setParameter(std::string_view name, bool value);
    void play(const Asset<AudioClip>& sound);
    Routine resetSpeed();
    Routine muteAttackSound();
    Routine showAttack();

    Ref<CharacterController> m_controller;
    Ref<basicGroundEnemy> m_basicGroundEnemyAI;
    Ref<SceneObject> headTarget;
    Gait gait = Gait::idle;
    Quat lastRot;
    bool isDead = false;
    bool inWater = false;
    bool canAttackSound = true;
    bool usedSeeSound = false;
};
