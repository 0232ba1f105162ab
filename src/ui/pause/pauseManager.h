#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The pause menu.
class pauseManager : public ComponentSingleton<pauseManager> {
public:
    static Ref<pauseManager> manager() { return Instance(); }

    static bool IsPaused() { return Time::scale() == 0; }

    void setPauseState(bool state);
};
