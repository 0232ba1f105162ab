#pragma once

#include "game.h"

// Grants a weapon to the player who walks into it.
class weaponPickup : public Component {
public:
    float pickupDelay = 0.1f;
    std::string playerPref;
    Template particle;

    static void describe(Type<weaponPickup>& type);

private:
    void onTriggerEnter(Collider& other) override;
    Routine grant(Ref<SceneObject> player);

    RoutineHandle granting;
};

// Shows the "Weapon Acquired" banner when it first runs.
class weaponAcquireText : public Component {
public:
    float delay = 0;
    std::string topLine = "Weapon Acquired";
    std::string bottomLine = "Weapon Name";
    float timeOnScreen = 2.5f;
    float fadeSpeed = 1;
    Asset<AudioClip> acquireSound;

    static void describe(Type<weaponAcquireText>& type);

private:
    void onStart() override { start(showBanner()); }
    Routine showBanner();
};

// Shows the banner, once, when its object is shown or hidden.
class weaponAcquireTrigger : public Component {
public:
    enum class trigger { onEnable, onDisable };

    trigger triggerType = trigger::onEnable;
    float delay = 0;
    std::string topText = "Weapon Acquired";
    std::string bottomText = "Charged Laser";
    Asset<AudioClip> sound;

    static void describe(Type<weaponAcquireTrigger>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Routine showAfterDelay();
    void showBanner();

    bool used = false;
};
