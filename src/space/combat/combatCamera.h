#pragma once

#include "game.h"

// The turret's camera, through which enemies learn that they are in its sights.
class combatCamera : public Component {
public:
    static inline Ref<Camera> combatCam;

    // The middle fifth of the screen.
    static bool isInLockArea(Vec2 screenPoint);
    // Lets the turret lock on to `enemy`, if its `body` is seen there.
    static void offerTarget(SceneObject& enemy, const Renderer& body);

private:
    void onStart() override;
};

// Turns an arrow toward one enemy. It shrinks with the distance, and hides while the enemy is in plain view.
class arrowPoint : public Component {
public:
    Ref<Camera> cam;
    Ref<SceneObject> arrow;

    void getTargets(Ref<SceneObject> enemy, Ref<SceneObject> ship);

    static void describe(Type<arrowPoint>& type);

private:
    void update() override;

    Ref<SceneObject> target;
    Ref<SceneObject> playerShip;
};
