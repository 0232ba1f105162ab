#pragma once

#include "game.h"

// A checkbox of the options screen, shown by the image on its object.
class checkboxManager : public Component {
public:
    bool isChecked = true;
    Asset<Texture> active;
    Asset<Texture> inactive;

    // Toggles it, and saves the settings.
    void changeState();
    // Shows a value without reporting it.
    void setValue(int num);
    void updateGraphic();

    static void describe(Type<checkboxManager>& type);
};
