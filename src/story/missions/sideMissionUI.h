#pragma once

#include "game.h"

// The panel in which a side mission is offered and turned in.
class sideMissionUI : public Component {
public:
    static inline Ref<sideMissionUI> ui;

    bool inUse = false;
};
