#pragma once

#include "game.h"

class playerScanner;

// Ten times a second, picks the nearest scannable object in view and hands it to the scanner, whether that is on or
// not.
class scanChecker : public Component {
public:
    static inline float currentScanDist = 0;

    Ref<playerScanner> scanner;
    Ref<Camera> cam;

    void updateUpgrades();
    void forceStopScan() { setScanTarget(nullptr); }
    Ref<SceneObject> getScanTarget() const { return checkTarget; }

    static void describe(Type<scanChecker>& type);

private:
    void onEnable() override { updateUpgrades(); }
    void onStart() override;
    void update() override;
    void lateUpdate() override;

    Ref<SceneObject> search() const;
    static bool isVisible(const SceneObject& candidate);
    void setScanTarget(Ref<SceneObject> target);
    void releaseTarget();

    Ref<SceneObject> checkTarget;
    LayerMask scannableLayerMask;
    // The first search waits five seconds.
    float timeSinceLastRaycast = -5;
    // The target has been told to start its scan.
    bool bIsCurrentlyScanning = false;
};
