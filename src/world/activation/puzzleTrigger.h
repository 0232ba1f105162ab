#pragma once

#include "world/activation/puzzleNode.h"

// The general source of activations: a volume, a collision, a weapon, a tap or the Action button. Its messages
// also reach everything below their targets.
class puzzleTrigger : public puzzleSwitch {
public:
    std::string targetTag = "Player";
    // Matches any object whose name contains `targetTag`.
    bool checkByName = false;
    bool useOnEnter = true;
    bool useOnExit = false;
    bool useOnCollisionEnter = false;
    // Also switches the three above off.
    bool triggerByExplosion = false;
    bool triggerByBeam = false;
    bool triggerByMissile = false;
    bool triggerByLaser = false;
    bool triggerByTap = false;
    float tapDistance = 6;

    puzzleTrigger() { broadcasts = true; }

    void gotHit(float amount) override;
    void beamHit();
    void explosionHit(float damage);
    void missileHit();
    void doRaycastEvent(float dist);

    static void describe(Type<puzzleTrigger>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void doEvent() override;

    bool matches(const SceneObject& other) const;
    void blasted();
    Routine resetExplosion();

    bool canExplosion = true;
};
