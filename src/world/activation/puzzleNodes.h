#pragma once

#include "world/activation/puzzleNode.h"

// Passes the event on, and can show an object for good.
class puzzleBasic : public puzzleSwitch {
public:
    Ref<SceneObject> setActive;

    static void describe(Type<puzzleBasic>& type);

private:
    void doEvent() override;
};

// Shows `target` while it is active. A one-time one is spent by its first call, so give it no prerequisites.
class puzzleActive : public puzzleSwitch {
public:
    Ref<SceneObject> target;
    // Switches back after `switchDelay`, and tells its targets again.
    bool switchState = false;
    float switchDelay = 1;
    bool updateOnStart = true;
    Template spawnOnActivate;

    static void describe(Type<puzzleActive>& type);

private:
    void onStart() override;
    void doEvent() override;
    bool spendOnCall() override;
    void showState();
    Routine doSwitch();
};

// Keeps an animator's parameter at its state.
class puzzleAnimate : public puzzleSwitch {
public:
    Ref<Animator> targetAnimator;
    // Only the first event toggles.
    bool oneStateChange = false;
    std::string animParameter = "Active";
    // Toggles back after `resetDelay`, without telling its targets.
    bool doReset = false;
    float resetDelay = 0.1f;

    static void describe(Type<puzzleAnimate>& type);

private:
    void onStart() override;
    void doEvent() override;
    void doAnimation();
    Routine delayReset();

    bool alreadyChanged = false;
};

// Fades a material to the colour of its state.
class puzzleMaterial : public puzzleSwitch {
public:
    Ref<Renderer> targetRenderer;
    int targetMaterial = 0;
    float animationSpeed = 1;
    std::string colorProperty = "_Color";
    Color inactiveColor = Color::clear;
    Color activeColor = Color::clear;

    static void describe(Type<puzzleMaterial>& type);

private:
    void onStart() override;
    void update() override;
    void doEvent() override;

    Asset<Material> targetMat;
    float goTime = 0;
};
