#pragma once

#include "space/ship/shieldedShip.h"

class cameraManager;
class faderManager;

namespace engine {
struct Touch;
}

// The player's ship in the asteroid field. It flies along +z by itself; she steers it sideways, and rolls out of harm.
class asteroidShip : public shieldedShip {
public:
    float speed = 20;
    // Sideways, and also how quickly it faces where it is going.
    float turnSpeed = 8;
    // Faces the way of flight.
    Ref<SceneObject> yChild;
    // Turns in a roll.
    Ref<SceneObject> model;
    Ref<cameraManager> camManager;
    Ref<faderManager> fader;
    Template explosionParticle;
    Ref<SceneObject> shieldRect;
    // The on-screen stick's base and knob.
    Ref<Image> startJoy, endJoy;
    Ref<Image> dodgeButton;
    Ref<SceneObject> m_DodgeTooltip;
    // A death leads back to the story's field.
    bool storyScene = false;

    bool died = false;
    bool canHurt = true;

    void asteroidHit(float amount);
    void gotHit(float amount) { takeHit(amount, amount); }
    void addRingHealth();
    void doRoll();
    void doDeath();

    static void describe(Type<asteroidShip>& type);

private:
    void onStart() override;
    void update() override;

    Vec2 readSteering();
    void readStickTouch(const Touch& touch);
    void setJoystickState(bool state);
    void setDodgeButtonState(bool state);
    void fly(Vec2 steering);
    // Returns what it adds to the climb.
    float roll();
    void rotateForward();
    void takeHit(float shieldDamage, float hullDamage);
    Routine restFromRoll();
    Routine delayLoadScene();

    // The velocity.
    Vec3 lastMove;
    float origSpeed = 0;
    bool canRoll = true;
    bool rolling = false;
    // 0..2 pi in a roll.
    float rollTimer = 0;
    bool usingMoveStick = false;
    Vec2 leftStickStart;
    Vec2 stickTilt;
};
