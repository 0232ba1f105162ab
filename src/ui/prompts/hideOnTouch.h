#pragma once

#include "game.h"

// Makes its object clear while the player uses touch, for hints about keys and buttons; with `underScreens`, also
// while a screen that needs the pointer is open, for the HUD's hints, whose keys do nothing then.
class hideOnTouch : public Component {
public:
    bool underScreens = false;

    static void describe(Type<hideOnTouch>& type);

private:
    void onCreate() override;
    void lateUpdate() override;

    Ref<CanvasGroup> group;
};
