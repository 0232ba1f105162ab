#pragma once

#include "creatures/bosses/Boss.h"

class drDavudCanister;

// Davud's walking machine, fought in three stages and hurt only through its parts: explosions crack its glass tank,
// then its legs and turrets are shot off, and then it flies until its canisters are gone. Stage two begins when a
// cutscene has deactivated it and activated it again. Its floor must lie at height 0.
class davudSpiderBoss : public Boss {
public:
    struct breakableLimb {
        Ref<SceneObject> limb;
        float health = 16;
        bool destroyed = false;
        Ref<SceneObject> shield;
        // Shown while it can be hit. The other three objects are optional.
        Ref<SceneObject> enemyTarget;
        Ref<SceneObject> jet;
        Ref<SceneObject> exhaust;

        static void describe(Type<breakableLimb>& type);
    };

    struct turret {
        // Unlike the body, it faces along its z.
        Ref<SceneObject> turretTransform;
        Ref<SceneObject> bulletPos;
        float health = 16;
        bool destroyed = false;
        Ref<SceneObject> shield;
        Ref<SceneObject> enemyTarget;

        static void describe(Type<turret>& type);
    };

    // How the tank looks with `healthPoint` hits left.
    struct tankState {
        Ref<MeshRenderer> tankMesh;
        Ref<SceneObject> activate;
        int healthPoint = 0;

        static void describe(Type<tankState>& type);
    };

    int tankHealth = 3;
    float runSpeed = 12;
    float hoverSpeed = 24;
    float turnSpeed = 4;
    float hoverTurnSpeed = 6;
    // The heights in the world of the straight beams and of the fan.
    float lowHeight = 2;
    float highHeight = 12;
    Ref<SceneObject> yChild;
    Ref<Animator> animator;
    Template bullet;
    std::vector<Ref<SceneObject>> normalBeams;
    Ref<SceneObject> fanBeam;
    float bulletSpeed = 60;
    // In percent.
    float bulletAccuracy = 95;
    std::vector<turret> turrets;
    std::vector<breakableLimb> breakableLimbs;
    std::vector<Ref<SceneObject>> walkPoints;
    std::vector<Ref<SceneObject>> hoverPoints;
    Ref<SceneObject> centerHoverPoint;
    std::vector<tankState> tankStates;
    Ref<SceneObject> tank;
    Ref<AudioSource> walkAudio;
    Asset<AudioClip> jumpSound;
    Asset<AudioClip> landSound;
    Asset<AudioClip> seeSound;
    Asset<AudioClip> gunAttackSound;
    Asset<AudioClip> beamSound;
    Ref<ParticleSystem> chargeParticle;
    Ref<SceneObject> quelliumCutsceneTrigger;
    Ref<SceneObject> timeLordCanisterDialogue;
    std::vector<Ref<drDavudCanister>> canisters;
    Ref<SceneObject> timeLordCutsceneTrigger;
    std::vector<Ref<SceneObject>> activateOnDeath;

    davudSpiderBoss() : Boss("Davud Spider", 0) {}

    void startBoss();
    void startStage(int stg, float delay) { start(delayStage(stg, delay)); }
    // Moves on from stage two.
    void callEvent();
    void glassTankHit();
    void limbHit(float amount, int num);
    void turretHit(float amount, int num);
    void updateCanisterHealth();
    Routine delayCanisterDialogue();
    void doDeath() override;

    static void describe(Type<davudSpiderBoss>& type);

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    // What is left of the present stage's parts.
    float barTotal() const override;
    Routine deathAnimation() override;

    // Stages
    Routine delayStage(int stg, float delay);
    void stopAttack();
    void clearActions();
    void standDown();
    void endStageOne();
    void stageTwoSetup();
    static Routine destroyLimb(Ref<SceneObject> leg);
    int checkLimbsLeft() const;
    void checkLimbStates();
    void destroyAllLimbs();
    void endStageTwo();
    void stageThreeSetup();

    // Movement
    bool isHovering() const { return stage == 3; }
    void act(Vec3 player);
    void prowl(Vec3 player);
    void hover(Vec3 player);
    void move();
    void approachCenter();
    void passOverPlayer(bool through);
    void stepOffPlayer();
    void rotateTo(Vec3 point);
    void rotateGuns(Vec3 player);
    void setXRotation(float angle);
    void checkForIdleAnimation();
    void setWalkSound(bool on);
    void chooseWalkDestination();
    void chooseHoverDestination();

    // Attacks
    void beginAttack();
    void stageOneAttack();
    Routine gunAttack();
    void shootBullet(int t);
    Routine jumpAttack();
    Routine endJump();
    void stageThreeAttack();
    void takeBeamPosition(const SceneObject& point, float height);
    Routine doBeamOneAttack();
    Routine doBeamTwoAttack();
    Routine doBeamThreeAttack();
    Routine spinBeams(std::vector<Ref<SceneObject>> beams, float degreesPerSecond);
    void endBeamAttack();
    void setBeamState(const std::vector<Ref<SceneObject>>& beams, bool on);

    Ref<CharacterController> controller;
    // The player's controller, which its own lets through while it leaps.
    Ref<CharacterController> passedOver;
    bool passingOver = false;
    Vec3 vel;
    Vec3 walkDest;
    // 0 before the start.
    int stage = 0;
    int attackNum = 0;
    // Vertical speed.
    float gravity = 0;
    float attackCounter = 0;
    float idleCounter = 0;
    float jumpCounter = 0;
    // Degrees that are left to turn.
    float turnVelocity = 0;
    // Not between stages, nor after the death.
    bool fighting = false;
    bool attacking = false;
    bool walking = false;
    bool turning = false;
    bool jumping = false;
    bool endingJump = false;
    bool playingWalk = false;
    bool centeringBoss = false;
    bool usingBeamOne = false;
    bool rotateDown = false;
    // The gun or beam attack.
    RoutineHandle activeEnum;
    RoutineHandle leap;
};
