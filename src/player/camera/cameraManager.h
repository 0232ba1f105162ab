#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The gameplay camera and its shake. Of several, the one created last is the instance.
class cameraManager : public ComponentSingleton<cameraManager> {
public:
    // Half the range of the shake, in units.
    float shakeIntensity = 1;
    // New shake targets a second.
    float shakeSpeed = 35;
    // Shaken along, more gently. May be none.
    Ref<SceneObject> gun;
    // Gives the camera the planet's sky.
    bool affectCameraColor = true;
    // Takes the instance back from any other camera.
    bool checkAlwaysStatic = false;

    Ref<Camera> cam() const { return thisCam; }

    // Of overlapping shakes, the first to end stops them all.
    void doCameraShake(float time);
    void doLowCameraShake(float time);
    void stopShake();

    static void describe(Type<cameraManager>& type);

private:
    void RegisterInstance() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void update() override;

    void applyColor();
    void place(Vec3 offset);
    Routine shake(float time);

    Ref<Camera> thisCam;
    float origIntensity = 1;
    Vec3 origPos;
    Vec3 origGunPos;
    bool isShaking = false;
    Vec3 shakePos;
    Vec3 endShake;
    // Falls from 1 to 0 between targets.
    float shakeInterval = 0;
};
