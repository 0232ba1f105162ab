#pragma once

#include "game.h"

class enemyAnimator;
namespace engine {
struct RayHit;
}

// The mind and legs of every walking or hovering creature: it wanders, notices, attacks, flees and dies. Only `yChild`
// turns, and the creature travels along that part's backward axis; the root only leans into the slope.
class basicGroundEnemy : public Component {
public:
    enum class aggressionType { aggressive, tame, random, projectile };
    enum class attackType { dash, stop, stopAndDodge };
    enum class maneuverTypes { none, circleLeft, circleRight, keepDistance, flyUp, random };
    enum class gravityType { normal, floatAbove, followTarget };
    enum class buoyancy { floatUp, matchTarget, sink };
    enum class NavMeshUsageType { basicGroundEnemy, tracker, basicGroundEnemyCanUseNavmeshForAggro };
    enum class TrackerAIState { basicGroundEnemyState, trackerState, usingNavMeshForAgro, attacking, wandering };
    enum class Team { nature, bandits };

    // Moving
    float walkSpeed = 2;
    float runSpeed = 6;
    float turnSpeed = 2.5f;
    Ref<SceneObject> yChild;
    // What counts as ground.
    LayerMask layerMask;
    // The deepest drop that it wanders over, measured from its middle.
    float cliffDistance = 4;
    Vec2 wanderRange{3, 15};
    gravityType gravityBehavior = gravityType::normal;
    float gravityFollowOffset = 0;
    float gravityFollowSpeed = 2;
    buoyancy buoyancyType = buoyancy::floatUp;
    float floatAboveGround = 3;
    NavMeshUsageType m_navAiType = NavMeshUsageType::basicGroundEnemy;
    // Until then it does not turn or lean either.
    float delayBeforeNavMeshCanBeUsed = 0;
    // Its corpse is destroyed, not deactivated.
    bool forceDestroy = false;

    // Temperament
    aggressionType behaviorType = aggressionType::aggressive;
    float loseAggroDistance = 80;
    // At 0 only a wound frightens it.
    float fearMultiplier = 1;
    bool aggroOnStart = false;
    Ref<SceneObject> aggroOnStartObject;
    bool aggroOnHitOnly = false;
    bool bCanAggroOnHit = false;
    // Held passive until "callEvent".
    bool puzzleTriggerAggro = false;
    // Hunts what is tagged "Creature".
    bool chaseCreatures = false;
    Team m_team = Team::nature;
    float m_alertRadius = 20;

    // Attacking
    attackType typeOfAttack = attackType::dash;
    float attackDistance = 10;
    float attackDelay = 1;
    // A dash starts at this multiple of its speed, and loses `attackMultiplierLoss` of it each second.
    float attackMultiplier = 3;
    float attackMultiplierLoss = 1.5f;
    // Attacks at any distance.
    bool forceDelayAttack = false;
    bool needTargetVisibleToAttack = false;
    maneuverTypes maneuverType = maneuverTypes::none;
    float maneuverTime = 4;
    float maneuverReset = 6;
    Template projectile;
    float projectileDelay = 0.25f;
    float projectileSpeed = 10;
    bool projNeedsDestination = false;
    bool setProjectileAsChild = false;
    Ref<SceneObject> projectileFlash;
    Ref<SceneObject> projectilePos;

    // Of the last move, or of the navigation agent.
    Vec3 m_velocity;
    bool isAggro = false;
    bool isInFear = false;
    bool isDead = false;

    // From spawners, before the first run.
    void setupClone();
    void forceIdlePosition(Vec3 point);

    // The player is near, or shot it: it and its team react.
    void alerted();
    // Another creature bit it.
    void enemyAlert();
    // A proposal, which it may turn down.
    void setAggroTarget(Ref<SceneObject> other);
    void forceSetAggroTarget(Ref<SceneObject> other);
    void checkForHurtAggro(Ref<SceneObject> attacker);
    Ref<SceneObject> getAggroObject() const { return aggroTarget; }
    void healthReduced();
    void callEvent();
    void returnToOrigin();
    Routine stunEnemy();
    void enemyDied();

    // It has bitten, and may back off.
    void doResetAttack();
    void setManeuverState(bool state);

    void enteredWater();
    void exitedWater();
    void enteredVelocityTrigger(Vec3 velocity) { addedVelocity = velocity; }
    void exitedVelocityTrigger() { addedVelocity = {}; }
    void setKickbackVelocity(Vec3 velocity) { kickbackVel = velocity; }

    static void describe(Type<basicGroundEnemy>& type);

private:
    // Beyond this distance from the player it acts only while it is seen.
    static constexpr float activeDistance = 200;
    static constexpr float arrivalDistance = 3;

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDisable() override;

    // The frame
    void doBasicGroundEnemy();
    void rotateToSlope();
    void applyGravity();
    void behave();
    void decayDash();
    void lookAhead();
    void applyMove();
    Vec3 ahead() const { return -yChild->forward(); }
    // The nearest hit beyond this creature: the volumes on its own model that take shots are neither wall nor cover.
    std::optional<RayHit> raycastPast(const Ray& ray, float length = infinity, LayerMask mask = LayerMask::rays) const;
    float distanceTo(const SceneObject& other) const { return distance(object().position(), other.position()); }
    void rotateToTarget(Vec3 point);
    Routine removeCorpse();

    // Wandering
    void idleOrWander();
    void doWanderMovement();
    void walkTo(Vec3 point);
    // False once it is there or `resetCounter` has run out.
    bool runTo(Vec3 point);
    Vec3 pickNewPosition(float nearest, float farthest) const;
    bool danger(Vec3 point) const;
    bool wallAlong(Vec3 direction, float reach, float steepness) const;
    void turnAround();
    Routine resetTurnAround();

    // Aggression and fear
    void checkAIChangeState();
    void watchTarget();
    void checkVisibility();
    bool acceptsProposal(SceneObject& other) const;
    bool isHunting() const;
    void takeTarget(Ref<SceneObject> other);
    void dropTarget();
    void alertOnlyMe();
    void react(bool withSound);
    void takeFright(float duration);
    void playSeeSound();
    void flee();
    void rotateAwayFromTarget();
    Routine alertLater(Ref<basicGroundEnemy> mate, float delay);

    // Attacking
    void chaseAndAttack();
    void chasePrey();
    void giveUp();
    void countDownToDodge();
    void startAttack();
    void halt();
    void doDodgeAttack();
    void startBackOff();
    void maneuver();
    Routine resetStop();
    Routine resetAttack();
    Routine shootProjectile();
    Routine resetFlash();

    // Navigation
    void doTracker();
    bool seekOnNavMesh();
    void followNavMeshToTarget(Vec3 destination);
    static bool IsAgentOnNavMesh(const SceneObject& walker);
    bool isOnNavMesh() const;
    void setNavigating(bool navigating);

    Ref<CharacterController> controller;
    Ref<enemyAnimator> enemyAnim;
    Ref<NavAgent> m_navAgentAI;
    Ref<Renderer> rend;
    Ref<SceneObject> aggroTarget;

    Vec3 origPos;
    Vec3 targetPos;
    Vec3 resetPos;
    Vec3 move;
    Vec3 deathMoveSpeed;
    Vec3 kickbackVel;
    Vec3 addedVelocity;
    Vec3 realtimeAddedVel;
    // This frame's step towards its hovering height.
    float hoverStep = 0;
    // All zero, so that the first blend goes the whole way.
    Quat lookRot{0, 0, 0, 0};
    std::optional<Quat> normal;
    float gravity = 0;
    float speed = 0;
    float dashAttackSpeed = 1;

    // In seconds.
    float timeSinceStart = 0;
    float timeSinceLastAiCheck = 0;
    float m_trackerStateCheckTime = 0;
    float deathTime = 0;
    float fearTime = 0;
    float idleCounter = 4;
    float resetCounter = 0;
    float boredomCounter = 0;
    float dodgeCounter = 0;
    float dodgeLimit = 5;
    float origAttackDelay = 0;
    float maneuverTimer = 0;
    float resetManeuver = 4;

    TrackerAIState m_trackerState = TrackerAIState::basicGroundEnemyState;
    maneuverTypes curManeuverType = maneuverTypes::none;
    bool isAggressive = false;
    bool usesProjectile = false;
    bool returningToOrigin = false;
    bool resettingAttack = false;
    bool isAttacking = false;
    bool stopped = false;
    bool stunned = false;
    bool dodging = false;
    bool doingManeuver = false;
    bool inWater = false;
    bool isMoving = false;
    bool canTurnAround = true;
    bool doLeft = false;
    bool doRight = false;
    bool targetVisible = false;
};
