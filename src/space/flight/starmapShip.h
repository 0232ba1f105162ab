#pragma once

#include "game.h"

class cameraManager;
class flightPlanetsManager;

// Flies the cockpit through the ship's solar system. A finger, the mouse, the movement keys or either stick steer it,
// and "Jump", "Shoot" or the accelerate button drive it forward.
class starmapShip : public Component {
public:
    // Units a second.
    float shipSpeed = 1;
    Ref<flightPlanetsManager> flightManager;
    // Shown only in flight.
    Ref<SceneObject> abortButton, accelerateButton, flightHud;
    std::vector<Ref<cameraManager>> cams;
    Asset<AudioClip> jetIntro;
    Asset<AudioClip> jetLoop;
    bool flying = false;

    void setFlyingState(bool state);
    void speedUp();
    void speedDown();

    static void describe(Type<starmapShip>& type);

private:
    void update() override;

    void readButtons();
    void steer();
    void setShakeState(bool state);
    void changeSound(Routine change);
    Routine startSound();
    Routine stopSound();

    float speed = 0;
    float targetSpeed = 0;
    // The smoothed steering, in pixels a frame.
    Vec2 lookLerp;
    // Pitch, upward.
    float rotY = 0;
    RoutineHandle soundChange;
};
