#pragma once

#include "game.h"

class uiManager;

// The player's health: hits, healing, regeneration after a quiet spell, and the road to the death scene.
class playerHealth : public Component {
public:
    static constexpr float VIBRATION_STRENGTH_HIT = 0.7f;
    static constexpr float VIBRATION_LENGTH_HIT = 0.3f;

    static inline bool invincible = false;

    float health = 10;
    Asset<AudioClip> hurtSound;
    Asset<AudioClip> deathSound;

    float healthTotal = 10;
    // From the fatal hit until the player is next shown.
    bool m_Dying = false;

    void gotHit(float amount);
    // Passes invincibility.
    void forceHit(float amount);
    void gotHealth(float amount);
    void canGetHurt(bool state) { invincible = !state; }
    void ExternalResetHurt();
    void doDeath();

    static void describe(Type<playerHealth>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void takeHit(float amount);
    void readHealthTotal();
    void showHealth();
    Routine endCooldown();
    Routine leaveForDeathScene();

    // The HUD that was last shown the health.
    Ref<uiManager> ui;
    bool canHurt = true;
    // Seconds since the last hit, and towards the next bit of regeneration.
    float hurtCounter = 0;
    float regenCounter = 0;
};
