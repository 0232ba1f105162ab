#pragma once

#include "game.h"

// The overhead camera of the minimap or the global map. It is on while its target is in the scene.
class mapManager : public Component {
public:
    Ref<SceneObject> followTarget;
    // Keeps the target's heading at the top of the map.
    bool doRotation = true;
    // Marks the global map's camera, which fills the screen. The minimap's draws into a texture that its widget
    // places, so no view needs moving for a tall screen.
    bool globalMap = false;

    void setCameraState(bool state);
    void updateSize(int scale);

    static void describe(Type<mapManager>& type);

private:
    // After the target has moved.
    void lateUpdate() override;

    bool active = true;
};

// Nudges the minimap's mask for the common shapes of screen.
class mapMaskRatio : public Component {
    void onStart() override { authoredPosition = object().localPosition(); }
    void update() override;

    Vec3 authoredPosition;
};
