#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The ship's fuel, hull and shield.
class shipManager : public ComponentSingleton<shipManager> {
public:
    static Ref<shipManager> manager() { return Instance(); }

    static inline float fuel = 0;
    static inline float fuelMax = 0;
    static inline float hullHealth = 0;
    static inline float hullMax = 0;
    static inline float shieldHealth = 0;
    static inline float shieldMax = 0;

    void updateUpgradeStats();
};
