#pragma once

#include "game.h"

// A slider of the options screen, on real time. Its track is 180 units long, around the middle of the knob's parent.
class sliderManager : public Component {
public:
    // The filled part of the track, and the knob.
    Ref<Widget> bar;
    Ref<Widget> diamond;
    // Shows the value as a percentage; may be none.
    Ref<Text> readout;
    float value = 1;

    // The pointer's press and release.
    void buttonState(bool state);
    // Shows a value without reporting it.
    void setSliderValue(float v);
    // One frame's worth of a held key or stick.
    void increaseValue() { slide(1); }
    void decreaseValue() { slide(-1); }

    static void describe(Type<sliderManager>& type);

private:
    void update() override;
    void onDisable() override { pressing = false; }

    void slide(float direction);
    void change(float v);
    // Beyond 0..1 when the pointer is past the track's ends.
    float valueAtPointer() const;

    bool pressing = false;
};
