#pragma once

#include "game.h"

class playerWeapons;

// The button that shows the current weapon, and switches to the next.
class gunSwitch : public Component {
public:
    Ref<playerWeapons> pWeapons;

    void switchWeapon();
    void updateImage();
    void updateButtonImage(const Asset<Texture>& img);

    static void describe(Type<gunSwitch>& type);
};
