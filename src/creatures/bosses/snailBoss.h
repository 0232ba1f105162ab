#pragma once

#include "creatures/bosses/Boss.h"

class snailPlayerTrigger;

// The Cyber Snail. It stays in place and takes turns at a laser sweep, a pair of bombers, and hiding in its shell to
// lob grenades. A player in a hiding spot always gets the grenades.
class snailBoss : public Boss {
public:
    float turnSpeed = 4;
    Ref<SceneObject> missileShell;
    std::vector<Ref<SceneObject>> sideTurrets;
    Asset<AudioClip> screechSpawnSound;
    Asset<AudioClip> laserSound;
    Asset<AudioClip> snailAlarm;
    std::vector<Ref<SceneObject>> activateOnDeath;
    std::vector<Ref<SceneObject>> lasers;
    // Three, each with its entry in `vents`.
    std::vector<Ref<SceneObject>> snailSpawnPos;
    Template snailBombEnemy;
    // Each with its entry in `grenadeParticle`.
    std::vector<Ref<SceneObject>> grenadeSpawnPos;
    std::vector<Ref<ParticleSystem>> grenadeParticle;
    Template grenade;
    Ref<Animator> animator;
    std::vector<Ref<snailPlayerTrigger>> hidingSpots;
    std::vector<Ref<ParticleSystem>> vents;
    std::vector<Ref<ParticleSystem>> headVents;
    Ref<SceneObject> riderModel;

    snailBoss() : Boss("Cyber Snail", 30) {}

    void startBoss();
    void gotHit(float amount);
    void explosionHit(float amount);
    void doDeath() override;

    static void describe(Type<snailBoss>& type);

private:
    enum class Attack { laser, bombers, shellHide };

    void update() override;
    Routine deathAnimation() override;

    Routine doStartBoss();
    Routine turnOnBar();
    void moveMounts();
    bool checkHiding() const;
    void doAttack();
    Routine doLaserAttack();
    void setLasers(bool on) const;
    Routine doBomberSpawn();
    Routine doShellHide();
    void throwGrenade();
    void addExtraObject(SceneObject& extra);
    void stopAllAttacks();
    void destroyAllExtras();

    bool fighting = false;
    bool canHurt = true;
    bool usingLasers = false;
    bool randomDir = false;
    bool slowlySpin = false;
    bool hiding = false;
    bool attacking = false;
    Attack attackType = Attack::laser;
    int grenadeInt = 0;
    float attackCounter = 0;
    float attackTime = 2;
    RoutineHandle attack;
    // The grenades and bombers that go with it when it dies.
    std::vector<Ref<SceneObject>> extraObjects;
};
