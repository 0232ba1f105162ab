#pragma once

#include "game.h"

class pcUI;

// Slides a panel in from the left, on real time, whenever it is enabled.
class panelAnimator : public Component {
public:
    bool canAnimate = true;

    void animatePanel();
    // Puts the panel at the start, and holds it there.
    void resetPanel();

    static void describe(Type<panelAnimator>& type);

private:
    void onEnable() override { goTime = 0; }
    void onStart() override { used = true; }
    void onDisable() override;
    void update() override;

    // 0 is the start of the slide, 1 its end.
    void placeAt(float progress);

    float goTime = 0;
    bool used = false;
};

// Holds the scale that a panel was authored with.
class panelScaler : public Component {
public:
    Vec3 origScale = Vec3::one;
    // The desktop rescale of its canvas, and whether that has been taken into the scale.
    Ref<pcUI> rescale;
    bool rescaled = false;

    static void describe(Type<panelScaler>& type);
};
