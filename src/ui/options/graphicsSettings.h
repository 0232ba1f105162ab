#pragma once

#include "game.h"

// Each of these applies one option to a component of its own object, on its first frame and whenever the option
// changes. `curSetting` is the value last applied.

class bloomSetting : public Component {
    void update() override;

    int curSetting = -1;
};

// The vignette and the vintage colours.
class cinematicSetting : public Component {
    void update() override;

    int curSetting = -1;
};

class shadowSetting : public Component {
    void update() override;

    int curSetting = -1;
};

// The alpha of an image of the touch controls.
class opacitySetting : public Component {
public:
    float strength = 1;

    static void describe(Type<opacitySetting>& type);

private:
    void update() override;

    float curSetting = -1;
};
