#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The panel that shows longer texts.
class textPanelManager : public ComponentSingleton<textPanelManager> {
public:
    static Ref<textPanelManager> panel() { return Instance(); }

    bool inUse = false;
};
