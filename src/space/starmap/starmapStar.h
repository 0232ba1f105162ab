#pragma once

#include "space/starmap/StarCell.h"

// One star of the map's grid, or the locator that stands on the ship's star.
class starmapStar : public Component {
public:
    Ref<Button> button;
    int seed = 0;
    StarCell starPos;

    void setSolarInfo(StarCell pos);
    void clickedOnStar();
    void controllerSelectStar();
    // Gives its button the focus, in controller mode.
    void setAsSelected();
    void setUninteractable();

    static void describe(Type<starmapStar>& type);
};

// On a star's button: in controller mode, the focus selects the star above it.
class starButton : public Component {
    void onSelect() override;

    Routine delaySelect();
};
