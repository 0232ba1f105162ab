#pragma once

#include "game.h"

// The noise that the player makes: a sphere that grows with speed and with shots, and alerts the creatures inside it.
class playerAlertTrigger : public Component {
public:
    // May be none.
    static inline Ref<playerAlertTrigger> trigger;

    Ref<CharacterController> controller;
    // Radius for each unit of speed.
    float walkingAlertMultiplier = 2;

    // A shot: the radius jumps to `intensity` for a moment.
    void updateAlertTrigger(float intensity);
    void updateUpgrade();

    static void describe(Type<playerAlertTrigger>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void onTriggerStay(Collider& other) override;

    Routine keepQuiet();
    Routine holdRadius();

    Ref<SphereCollider> col;
    // False with the stealth upgrade.
    bool walkingAlert = true;
    bool canUpdate = true;
    bool canUse = true;
};
