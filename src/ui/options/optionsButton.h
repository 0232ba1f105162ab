#pragma once

#include "game.h"

// Opens the options, which outlive scenes, from a button of a scene.
class optionsButton : public Component {
public:
    void open();

    static void describe(Type<optionsButton>& type);
};
