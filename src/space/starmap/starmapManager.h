#pragma once

#include "foundation/singletons/ComponentSingleton.h"
#include "space/starmap/StarCell.h"

// The star map: its grid of stars, travel and fuel.
class starmapManager : public ComponentSingleton<starmapManager> {
public:
    static Ref<starmapManager> manager() { return Instance(); }

    using IntVector2 = StarCell;

    void setDashboardUIState(bool state);
    void turnOffSelected();
    void setTargetLocation(IntVector2 cell);
    void showSystemOnMap(IntVector2 cell);
};
