#pragma once

#include "creatures/bosses/Boss.h"

// The Mega Squid. It wakes when the player comes near, and is beaten leg by leg. Its code only animates the attacks:
// what hurts is carried by the legs and their cones.
class squidBoss : public Boss {
public:
    struct squidLeg {
        Ref<SceneObject> legParent;
        Ref<SceneObject> aoeCone;
        bool swipeLeg = false;
        float health = 10;

        static void describe(Type<squidLeg>& type);
    };

    // A quarter turn apart.
    std::vector<squidLeg> squidLegs;
    Ref<Animator> animator;
    // Above the player's height, which it follows.
    float heightOffset = 0;
    Ref<SceneObject> postCutscene;
    Ref<SceneObject> hintDialogue;
    Asset<AudioClip> aoeAttackSound;
    Asset<AudioClip> swipeSound;
    Asset<AudioClip> legDeathSound;
    // Open while their "Active" is set.
    std::vector<Ref<Animator>> doors;

    squidBoss() : Boss("Mega Squid", 0) {}

    void startBoss();
    void legHit(float amount, int legNumber);
    void doDeath() override;

    static void describe(Type<squidBoss>& type);

private:
    void update() override;
    float barTotal() const override;
    Routine deathAnimation() override;

    Routine delayFight();
    void fight();
    void setDoorState(bool open) const;
    void angleTowardsPlayer();
    void rotateToTargetAngle();
    void applyHeight();
    void doLegDeath(int legNumber);
    void checkSwipeLegs();
    void doAttack();
    Routine doSwipeAttack();
    Routine doAoeAttack();
    std::vector<Ref<SceneObject>> livingCones() const;

    Ref<SceneObject> target;
    bool fighting = false;
    bool canHurt = true;
    bool attacking = false;
    bool swipeAttack = false;
    bool swipeLegsDead = false;
    bool firstAttack = false;
    bool damaged = false;
    float attackCounter = 0;
    float hintCounter = 0;
    float targetAngle = 0;
    // Seconds between attacks.
    float attackSpeed = 4;
    float turnSpeed = 2;
};
