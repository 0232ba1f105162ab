#pragma once

#include "game.h"

// A caption that fades the name of the destination in and out again.
class planetName : public Component {
public:
    float delay = 2.5f;
    float timeOnScreen = 4;

    static void describe(Type<planetName>& type);

private:
    void onStart() override;

    Routine showCaption();
    Routine fadeTo(float opacity);

    Ref<Text> ui;
    float alpha = 0;
};
