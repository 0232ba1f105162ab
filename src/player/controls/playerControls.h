#pragma once

#include "game.h"

class basicVehicle;

// The first-person controller of the player on foot, and the statics through which the game knows the player.
class playerControls : public Component {
public:
    static inline Ref<SceneObject> player;
    static inline Ref<CharacterController> controller;
    static inline Vec3 playerVelocity;
    static inline Vec2 lookLerp;
    static inline float strafeVelocity = 0;
    static inline bool canMove = false;
    static inline bool inWater = false;
    static inline bool inTunnel = false;
    static inline bool m_bInsideVehicle = false;

    Ref<SceneObject> cam;
    Ref<basicVehicle> targetVehicle;
    bool inVehicle = false;
    bool canExitVehicle = true;
    bool quelliumForm = false;
    bool scanning = false;

    void playerCanMove(bool state);
    void playerCanAim(bool state);
    void setGravityState(bool state);
    void setPause(bool state);
    void addSwingVelocity(Vec3 dir);
    void addDebugResources();

    void enteredWater();
    void exitedWater(bool useParticle);
    void doFreeze();
    void cancelFreeze();
    void setQuelliumFormState(bool state);
    void lockPlayerAndCamera();
    void unlockPlayerAndCamera();

    void enteredVehicle(Ref<basicVehicle> vehicle);
    void exitVehicle();
    void fastExitVehicle();
    void finishVehicleExit();
};
