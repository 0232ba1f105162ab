#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The gameplay camera and its shake.
class cameraManager : public ComponentSingleton<cameraManager> {
public:
    Ref<Camera> cam() const { return thisCam; }

    void doCameraShake(float time);
    void doLowCameraShake(float time);
    void stopShake();

private:
    Ref<Camera> thisCam;
};
