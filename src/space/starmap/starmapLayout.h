#pragma once

#include "game.h"

// Components that fit the star map to the shape of the screen.

// On a 4:3 screen the camera stands further from the dashboard, so the canvas on this object shrinks with it.
class ipadStarmapScaler : public Component {
public:
    bool usingIpad = false;

    void setToClose() { setReferenceSize({600, 600}); }
    void setToFar() { setReferenceSize({800, 600}); }

    static void describe(Type<ipadStarmapScaler>& type);

private:
    void onStart() override;

    void setReferenceSize(Vec2 size);
};

// Nudges the Go button on 16:9, 16:10 and 4:3 screens.
class goButtonPivot : public Component {
    void onStart() override;
};
