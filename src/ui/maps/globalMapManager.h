#pragma once

#include "game.h"

// Switches between the minimap and the full-screen map, and zooms the latter. Play goes on beneath it.
class globalMapManager : public Component {
public:
    static inline bool isActive = false;

    Ref<SceneObject> miniMapMask;
    Ref<Camera> miniMapCamera;
    Ref<Camera> globalMapCamera;
    Ref<Image> reticule;
    Ref<SceneObject> map;
    Asset<AudioClip> openSound;
    Asset<AudioClip> closeSound;
    // Half the height of the view, in world units.
    float minSize = 25;
    float maxSize = 1025;
    float zoom = 250;

    // Refused in water, during dialogue, and over any other screen.
    void enableGlobalMap(bool useSound);
    void disableGlobalMap(bool useSound);
    void zoomIn();
    void zoomOut();

    static void describe(Type<globalMapManager>& type);

private:
    void onCreate() override;
    void onStart() override { disableGlobalMap(false); }
    void onDisable() override;
    void update() override;

    void readInput();
    void show(bool open);
    void zoomBy(float amount);
    // Each scene's map opens at the authored zoom, although the HUD outlives the scene where she zoomed.
    void resetZoom();
    // Whether something keeps the map shut, or shuts it.
    bool isBarred() const;

    float firstZoom = 250;
};

// On a layer that shows over the world, such as the lessons and the scanner's read-out: hides it while the full-screen
// map is open, where it would lie across the map and its controls; for the lessons at the foot of the screen, also
// while the notification bar is shown there, and while she is in the drop pod, whose own screen then speaks. Through a
// fade of its own object, so that whatever shows or fades the layer meanwhile is kept.
class givesWay : public Component {
public:
    bool alsoUnderNotification = false;
    bool alsoInPod = false;

    static void describe(Type<givesWay>& type);

private:
    void update() override;
};
