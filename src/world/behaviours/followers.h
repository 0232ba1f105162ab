#pragma once

#include "game.h"

// Components that keep up with something else, every frame.

// Eases toward a point beside the target.
class lerpOffset : public Component {
public:
    Ref<SceneObject> target;
    Vec3 offset;
    float lerpSpeed = 3;

    static void describe(Type<lerpOffset>& type);

private:
    void update() override;
};

// Eases toward the target, which must exist.
class lerpToTarget : public Component {
public:
    Ref<SceneObject> lerpTarget;
    float speed = 1;

    static void describe(Type<lerpToTarget>& type);

private:
    void update() override;
};

// Turns toward the target. It aims true only below an unturned parent.
class lookAtTarget : public Component {
public:
    Ref<SceneObject> target;
    float lerpSpeed = 4;
    bool forceInitialAngle = false;

    static void describe(Type<lookAtTarget>& type);

private:
    void onStart() override;
    void update() override;
    void turn(float weight);

    Quat lookRot;
};

// Looks at the target or, without one, faces the way the player faces.
class facePlayer : public Component {
public:
    Ref<SceneObject> target;

    static void describe(Type<facePlayer>& type);

private:
    void update() override;
};

// Stays with the target, by default the player, on the chosen axes.
class followTarget : public Component {
public:
    Ref<SceneObject> target;
    float xOffset = 0;
    float yOffset = 0;
    float zOffset = 0;
    bool useX = true;
    bool useY = true;
    bool useZ = true;
    bool useRotation = false;

    static void describe(Type<followTarget>& type);

private:
    void update() override;
};

// Gives its camera another camera's field of view.
class matchFieldOfView : public Component {
public:
    Ref<Camera> matchCamera;

    static void describe(Type<matchFieldOfView>& type);

private:
    void onStart() override;
    void update() override;

    Ref<Camera> cam;
};

// Eases its light toward another light's colour.
class matchLight : public Component {
public:
    Ref<Light> lightToMatch;
    float speed = 10;

    static void describe(Type<matchLight>& type);

private:
    void onStart() override;
    void update() override;

    Ref<Light> lght;
};
