#pragma once

#include "game.h"

class cartTrackManager;

// What stands beside a track and is worked by Action or a tap from nearby, or by a shot from anywhere.
class tracksideControl : public Component {
public:
    Ref<cartTrackManager> manager;

    void doRaycastEvent(float dist);
    void gotHit(float amount);

    static void describe(Type<tracksideControl>& type);

protected:
    void answerTap();

private:
    virtual void use() = 0;
};

// A lever that starts a cart, and locks and unlocks other levers.
class mineCartSwitch : public tracksideControl {
public:
    // The handle, which swings about its x axis.
    Ref<SceneObject> lever;
    Asset<AudioClip> leverSound;
    // Without it, the lever is used once.
    bool autoReset = false;
    float resetDelay = 1;
    bool setSpecificTrack = false;
    int specificTrack = 0;
    bool locked = false;
    std::vector<Ref<SceneObject>> lockOnUse;
    std::vector<Ref<SceneObject>> unlockOnUse;
    // It waits for a cartSwitchTrigger to come near.
    bool requiresTimeUnlock = false;
    // In degrees.
    float inactivePos = 30;
    float activePos = -30;

    void setActiveState(bool state);
    void setLockState(bool state) { locked = state; }
    void timeUnlock() { isTimeLocked = false; }

    static void describe(Type<mineCartSwitch>& type);

private:
    void onCreate() override { isTimeLocked = requiresTimeUnlock; }
    void update() override;
    void use() override;

    void manageLocks() const;
    Routine doReset();

    bool isActive = false;
    bool isTimeLocked = false;
};

// Frees a time-locked lever, once, by coming near it.
class cartSwitchTrigger : public Component {
public:
    Ref<mineCartSwitch> targetSwitch;
    float requiredDistance = 4;
    Template unlockParticle;

    void doActivation();

    static void describe(Type<cartSwitchTrigger>& type);

private:
    void update() override;

    bool activated = false;
};

// A junction. Each use steps it to its next setting, which selects a track or swaps two objects.
class trackSwitch : public tracksideControl {
public:
    struct switchClass {
        int setTrack = 0;
        float arrowAngle = 0;
        // With this, the track stays as it is.
        Ref<SceneObject> activate;
        Ref<SceneObject> deactivate;

        static void describe(Type<switchClass>& type);
    };

    std::vector<switchClass> switchStates;
    Ref<SceneObject> arrow;
    int curSwitch = 0;

    void doSwitch();
    void updateSettings();

    static void describe(Type<trackSwitch>& type);

private:
    void onStart() override { updateSettings(); }
    void update() override;
    void use() override { doSwitch(); }

    float targetAngle = 0;
};
