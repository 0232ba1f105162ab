#pragma once

#include "game.h"

// Components that do one thing some seconds of game time after their first run.

// Shows an object, and hides it again after `timeOnScreen` unless that is 0.
class delayActivate : public Component {
public:
    Ref<SceneObject> activateObject;
    float startDelay = 0;
    float timeOnScreen = 10;
    // Runs each time it is enabled instead.
    bool useOnEnable = false;

    static void describe(Type<delayActivate>& type);

private:
    void onEnable() override;
    void onStart() override;
    Routine run();
};

// Hides the target, or its own object.
class deactivateObject : public Component {
public:
    Ref<SceneObject> target;
    float delay = 1;

    static void describe(Type<deactivateObject>& type);

private:
    void onStart() override;
    Routine run();
};

// Grows or shrinks the target, or its own object.
class delayScale : public Component {
public:
    float delay = 0;
    float transitionTime = 1;
    Vec3 endScale;
    Ref<SceneObject> target;

    static void describe(Type<delayScale>& type);

private:
    void onStart() override;
    Routine run();
};

// Shakes the gameplay camera.
class delayShake : public Component {
public:
    float delay = 0;
    float shakeTime = 0.25f;

    static void describe(Type<delayShake>& type);

private:
    void onStart() override;
    Routine run();
};

// Moves the target below another object, or to the top.
class delayUnparent : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> reparentTo;
    float delay = 0;

    static void describe(Type<delayUnparent>& type);

private:
    void onStart() override;
    Routine run();
};

// Stops the animator on its object.
class disableAnimator : public Component {
public:
    float delay = 1;

    static void describe(Type<disableAnimator>& type);

private:
    void onStart() override;
    Routine run();
};

// Lets a body settle, then holds it still for good.
class disableRigidBody : public Component {
public:
    float time = 0;
    Ref<RigidBody> rb;

    static void describe(Type<disableRigidBody>& type);

private:
    void onStart() override;
    void update() override;
};

// Destroys its object.
class objectLife : public Component {
public:
    float life = 1;

    static void describe(Type<objectLife>& type);

private:
    void update() override;
};

// Plays a state each time it is enabled.
class setAnimation : public Component {
public:
    std::string animationName = "player-idle2";
    Ref<Animator> targetAnimator;
    float delay = 0;
    // Starts over if the state is already playing.
    bool forceReset = false;

    static void describe(Type<setAnimation>& type);

private:
    void onEnable() override;
    Routine run();
};
