/*
 * Holds the ship's gauges as static values and keeps them in step with the save.
 * updateUpgradeStats loads them when the component is enabled and after each scene load, deriving
 * the maxima from upgrade levels. In between, other code changes the values directly, and update
 * notices a change by comparing fuel and hull with the last values it stored. A gauge of 0 in the
 * save means that nothing usable was stored, and each one then gets a starting value.
 */
#include "space/ship/shipManager.h"

#include "foundation/saves/saveManager.h"

namespace {

const Registered<shipManager> registered;

// What is left of the hull after the ship was destroyed.
constexpr float rebuiltHullShare = 0.25f;

// A gauge as saved. One below empty or not a number reads as none saved, which gives the gauge its fresh value.
float savedGauge(std::string_view key)
{
    const float value = saveManager::GetFloat(key);
    if (std::isfinite(value) && value >= 0)
        return value;
    Log::warning("The saved {} [{}] is not a gauge; it starts afresh.", key, toText(value));
    return 0;
}

} // namespace

void shipManager::describe(Type<shipManager>& type)
{
    type.message("updateUpgradeStats", &shipManager::updateUpgradeStats).message("saveStats", &shipManager::saveStats);
}

void shipManager::onEnable()
{
    updateUpgradeStats();
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { updateUpgradeStats(); });
}

void shipManager::onDisable()
{
    // The callback holds a bare pointer to this component, so it must not stay registered once the
    // component is disabled.
    Scenes::loaded().remove(this);
}

void shipManager::updateUpgradeStats()
{
    const int quelliumShip = saveManager::GetIntWithin("quelliumShip", 0, 1);
    fuel = savedGauge("shipFuel");
    // The quellium ship doubles the tank: at fuel level 2 that is 150 for the ordinary ship and
    // 300 for this one.
    fuelMax = upgraded(100, 25, "shipMaxFuel") * static_cast<float>(quelliumShip + 1);
    // True once per save: the marker written below keeps later scene loads from refilling tank and
    // hull again.
    const bool rebuilt = quelliumShip == 1 && saveManager::GetInt("checkedQuelliumShip") == 0;
    if (rebuilt) {
        fuel = fuelMax;
        saveFuel();
        saveManager::SetInt("checkedQuelliumShip", 1);
    }
    if (fuel == 0)
        fuel = fuelMax;

    fuel = clamp(fuel, 0, fuelMax);

    hullHealth = savedGauge("hullHealth");
    hullMax = upgraded(10, 2, "hullMaxHealth");
    // With a maximum of 14, a hull of 0 starts at 3.5 if menuFirstLoaded is set, and at 14 if it
    // is not.
    if (hullHealth == 0)
        hullHealth = saveManager::GetInt("menuFirstLoaded") != 0 ? rebuiltHullShare * hullMax : hullMax;
    hullHealth = clamp(hullHealth, 0, hullMax);
    // The drive that fills the new tank is the one that knitted the hull back together after the flagship's trap.
    if (rebuilt) {
        // Has to follow the loading above, which would otherwise replace the full hull with the
        // saved value.
        hullHealth = hullMax;
        saveHullHealth();
    }

    shieldHealth = savedGauge("shieldHealth");
    shieldMax = upgraded(10, 2, "shieldMaxHealth");
    if (shieldHealth == 0)
        shieldHealth = shieldMax;
    shieldHealth = clamp(shieldHealth, 0, shieldMax);

    fuelCharge = upgraded(0.2f, 0.4f, "fuelRecharge");
}

float shipManager::upgraded(float base, float perLevel, std::string_view levelKey)
{
    return base + perLevel * static_cast<float>(saveManager::GetLevel(levelKey));
}

float shipManager::afterDefense(float damage)
{
    // Each level takes off 7.5 percent of the unreduced damage: at level 4 a hit of 10 costs 7.
    return damage * upgraded(1, -0.075f, "hullDefense");
}

bool shipManager::survivesHullDamage(float damage)
{
    // Stops at 0 so that the gauge never goes negative. Nothing is saved here; update stores the
    // change on its next frame.
    hullHealth = std::max(hullHealth - afterDefense(damage), 0.f);
    return hullHealth > 0;
}

void shipManager::update()
{
    if (fuel != fuelMax)
        fuel += Time::delta() * fuelCharge;
    if (hullHealth != lastHealth) {
        // The clamped value goes into both variables, so an assignment out of range is corrected
        // and saved once and not seen as a new change next frame.
        lastHealth = hullHealth = clamp(hullHealth, 0, hullMax);
        saveHullHealth();
    }
    if (fuel != lastFuel) {
        lastFuel = fuel = clamp(fuel, 0, fuelMax);
        saveFuel();
    }
}

void shipManager::saveHullHealth()
{
    saveManager::SetFloat("hullHealth", hullHealth);
}

void shipManager::saveFuel()
{
    saveManager::SetFloat("shipFuel", fuel);
}

void shipManager::saveStats()
{
    saveHullHealth();
    saveFuel();
}
