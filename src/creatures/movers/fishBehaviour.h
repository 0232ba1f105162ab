#pragma once

#include "game.h"

// A fish: it swims and rests in turns, near its home and below the height it started at. An aggressive one chases a
// player who is in the water. It faces forward, and sets the parameters "swimming" and "attacking".
class fishBehaviour : public Component {
public:
    Ref<Animator> animator;
    float idleTime = 6;
    float swimTime = 4;
    float startYOffset = 0;
    float speed = 4;
    float turnSpeed = 8;
    float aggroDistance = 15;
    // It comes no nearer than this.
    float attackDistance = 3;
    bool aggressive = false;

    // Where it started, which it never strays far from.
    Vec3 home() const { return origPos; }

    void alerted();
    // Lowers its ceiling to just below where it is, and dives.
    void resubmerge();

    static void describe(Type<fishBehaviour>& type);

private:
    void onStart() override;
    void update() override;
    void onControllerHit(const ControllerHit& hit) override;

    void watchPlayer();
    void setAttackState(bool state);
    void swimHome();
    void swimOrRest();
    void swim();
    void swimTo(Vec3 point);
    void setNewDestination();
    void doIdle();
    void setCourseForOrigin();
    void rotateToTarget(Vec3 point);
    float distanceTo(Vec3 point) const { return distance(object().position(), point); }

    Ref<CharacterController> controller;
    Ref<SceneObject> aggroTarget;
    Vec3 origPos;
    Vec3 targetPos;
    Vec3 move;
    Vec3 applyMove;
    Quat lookRot;
    float stateTime = 0;
    float curSpeed = 0;
    float yClamp = 1000;
    std::int64_t groundTouchFrame = -2;
    bool swimming = false;
    bool attacking = false;
    bool returning = false;
};

// A small sensor on a fish's back, which sends it down again when it leaves the water.
class checkSubmerge : public Component {
    void onTriggerExit(Collider& other) override;
};
