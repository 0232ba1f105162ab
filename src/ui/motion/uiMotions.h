#pragma once

#include "game.h"

// Cycles its text through a list of colours.
class textAnimateColor : public Component {
public:
    std::vector<Color> colors;
    // Colours a second.
    float speed = 1;

    static void describe(Type<textAnimateColor>& type);

private:
    void onStart() override;
    void update() override;

    Ref<Text> txt;
    Color oldColor;
    int step = 0;
    float goTime = 0;
};

// Turns its widget in the plane of the screen.
class uiSpin : public Component {
public:
    // Degrees a second, anticlockwise.
    float speed = -45;

    static void describe(Type<uiSpin>& type);

private:
    void update() override;

    float pos = 0;
};

// Pins its widget to the place and size that it started with, whatever moves it.
class uiMaintain : public Component {
    void onStart() override;
    void lateUpdate() override;

    Ref<Widget> rect;
    Vec3 origPos;
    Vec2 origScale;
    Vec2 screenSize;
    bool retake = false;
};

// Corrects a position that was authored for a 16:9 screen.
class uiMover : public Component {
public:
    bool useHorizontal = true;
    bool useVertical = false;
    bool useLocal = true;
    bool inverseRatio = false;

    static void describe(Type<uiMover>& type);

private:
    void onStart() override;
};
