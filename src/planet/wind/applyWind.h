#pragma once

#include "game.h"

// Tilts its object to and fro at the wind's pace. It works only while the object is seen.
class applyWind : public Component {
public:
    // 0 switches the sway off.
    float strength = 1;

    void newTargetAngle();

    static void describe(Type<applyWind>& type);

private:
    void onStart() override;
    void update() override;
    void onBecameVisible() override { setEnabled(strength != 0); }
    void onBecameInvisible() override { setEnabled(false); }

    Routine waitToStart();

    Ref<Renderer> rend;
    bool canUse = false;
    // Degrees about x.
    float angleMin = 0;
    float angleMax = 0;
    float oldAngle = 0;
    float targetAngle = 0;
    // 0..1 through the swing.
    float goTime = 0;
    float extraSpeed = 1;
};
