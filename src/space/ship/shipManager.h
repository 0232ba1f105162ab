#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The ship's fuel, hull and shield. Anybody may assign a gauge; this recharges the fuel, and clamps and stores fuel
// and hull whenever they change. The shield is never stored.
class shipManager : public ComponentSingleton<shipManager> {
public:
    static Ref<shipManager> manager() { return Instance(); }

    static inline float fuel = 0;
    static inline float fuelMax = 0;
    static inline float hullHealth = 0;
    static inline float hullMax = 0;
    static inline float shieldHealth = 0;
    static inline float shieldMax = 0;
    // Fuel regained a second.
    static inline float fuelCharge = 0;

    // `base`, plus `perLevel` for each level saved under the key.
    static float upgraded(float base, float perLevel, std::string_view levelKey);
    // What the hull's defence lets through of `damage`.
    static float afterDefense(float damage);
    // Takes that from the hull, and says whether any is left.
    static bool survivesHullDamage(float damage);

    // Reloads the gauges from the save, and works their maxima out from the upgrade levels.
    void updateUpgradeStats();
    void saveHullHealth();
    void saveFuel();
    void saveStats();

    static void describe(Type<shipManager>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    float lastHealth = 0;
    float lastFuel = 0;
};
