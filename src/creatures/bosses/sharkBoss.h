#pragma once

#include "creatures/bosses/Boss.h"

// Zuvaravoz patrols a lagoon and hunts whoever swims in it. Every few waypoints it leaps onto land, fires a freezing
// beam and jets back into the water. It begins as soon as it is active, and bites within its own trigger volume.
class sharkBoss : public Boss {
public:
    std::vector<Ref<SceneObject>> waypoints;
    std::vector<Ref<SceneObject>> landpoints;
    Ref<SceneObject> beamPos;
    // Modelled 70 long about its middle; it is drawn at 0.003 of its width.
    Ref<SceneObject> beam;
    // The part that turns. It swims along this one's backward axis.
    Ref<SceneObject> yChild;
    float turnSpeed = 4;
    float swimSpeed = 10;
    // A waypoint this near is reached.
    float requiredDistance = 1;
    Ref<Animator> animator;
    Ref<ParticleSystem> jetParticle;
    Asset<AudioClip> sharkJump;
    Asset<AudioClip> sharkLaser;
    Asset<AudioClip> sharkSplash;
    Asset<AudioClip> sharkJet;
    std::vector<Ref<SceneObject>> activateOnDeath;
    Ref<SceneObject> activateDialogue;
    Template splashParticle;

    sharkBoss() : Boss("Zuvaravoz", 30) {}

    void gotHit(float amount);
    void explosionHit(float amount);
    void doDeath() override;
    // Ends a jet.
    void enteredWater();
    void playerEnteredWater();
    void playerExitedWater();
    void startAttack();
    void endAttack();

    static void describe(Type<sharkBoss>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerStay(Collider& other) override;
    Routine deathAnimation() override;

    Routine turnOnBar();
    void setNextWaypoint();
    void setToNearestWaypoint();
    int nearestOf(const std::vector<Ref<SceneObject>>& points) const;
    // These three give the velocity that it wants.
    Vec3 swim();
    Vec3 leapAndJet();
    Vec3 sink();
    void rotateToTarget();

    Routine doJump();
    void glideToLand();
    Routine doLaserAttack();
    void stretchBeam();
    void retractBeam();
    void doJet();
    void stopJet();
    void passThroughPlayer(bool through);
    void doWaterSplash();

    Ref<CharacterController> controller;
    // A waypoint or the player.
    Ref<SceneObject> target;
    Vec3 targetLandPos;
    // Covers the leap, the laser and the jet.
    bool attacking = false;
    bool jumping = false;
    bool shooting = false;
    bool jetting = false;
    bool landed = false;
    // Whether it may bite.
    bool canHurt = true;
    // Whether an explosion counts.
    bool canGetHurt = true;
    bool playerInWater = false;
    int curWaypoint = -1;
    // Waypoints until the next leap.
    int swimCount = 8;
    float gravity = 0;
    float beamAngle = 0;
    float jetSpeed = 0;
    float swimMultiplier = 1;
};

// On the water's volume: tells Zuvaravoz who is in it.
class sharkWaterTrigger : public Component {
public:
    Ref<sharkBoss> boss;

    static void describe(Type<sharkWaterTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};
