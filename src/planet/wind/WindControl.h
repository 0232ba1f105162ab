#pragma once

#include "game.h"

// Feeds the shaders' wind: a steady pace and reach, and gusts that come and go.
class WindControl : public Component {
public:
    float Dist = 1.1f;
    float Scale = 0.01f;
    float Speed = 4.1f;
    float minscale = 0;
    float maxscale = 0.03f;
    // Seconds between gusts, and how long one takes to build.
    float changetime = 3;
    // The tuning panel's area: its top left corner this far left of and above the screen's bottom right corner, and
    // its width and height. What does not fit in it is cut off.
    Vec2 pos;
    Vec3 guisize{1, 1, 0};
    // Of the sliders.
    Color col = Color::white;

    static void describe(Type<WindControl>& type);

private:
    void onStart() override;
    void update() override;

    float t = 0;
    float targetscale = 0.01f;
    // How fast Scale is changing.
    float spd = 0;
};

// One slider of the wind's tuning panel, on an object that looks like the kit's slider.
class windSlider : public Component {
public:
    enum class Value { Dist, Scale, Speed };

    Ref<WindControl> wind;
    Value value = Value::Dist;
    float max = 1;
    Ref<Image> fill;
    Ref<Widget> knob;

    static void describe(Type<windSlider>& type);

private:
    void onPointerDown(const PointerEvent&) override { dragging = true; }
    void onPointerUp(const PointerEvent&) override { dragging = false; }
    void update() override;

    bool dragging = false;
};
