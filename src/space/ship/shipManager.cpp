#include "space/ship/shipManager.h"

#include "foundation/saves/saveManager.h"

namespace {

const Registered<shipManager> registered;

// What is left of the hull after the ship was destroyed.
constexpr float rebuiltHullShare = 0.25f;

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
    Scenes::loaded().remove(this);
}

void shipManager::updateUpgradeStats()
{
    const int quelliumShip = saveManager::GetInt("quelliumShip");
    fuel = saveManager::GetFloat("shipFuel");
    fuelMax = upgraded(100, 25, "shipMaxFuel") * static_cast<float>(quelliumShip + 1);
    const bool rebuilt = quelliumShip == 1 && saveManager::GetInt("checkedQuelliumShip") == 0;
    if (rebuilt) {
        fuel = fuelMax;
        saveFuel();
        saveManager::SetInt("checkedQuelliumShip", 1);
    }
    if (fuel == 0)
        fuel = fuelMax;

    hullHealth = saveManager::GetFloat("hullHealth");
    hullMax = upgraded(10, 2, "hullMaxHealth");
    if (hullHealth == 0)
        hullHealth = saveManager::GetInt("menuFirstLoaded") != 0 ? rebuiltHullShare * hullMax : hullMax;
    // The drive that fills the new tank is the one that knitted the hull back together after the flagship's trap.
    if (rebuilt) {
        hullHealth = hullMax;
        saveHullHealth();
    }

    shieldHealth = saveManager::GetFloat("shieldHealth");
    shieldMax = upgraded(10, 2, "shieldMaxHealth");
    if (shieldHealth == 0)
        shieldHealth = shieldMax;

    fuelCharge = upgraded(0.2f, 0.4f, "fuelRecharge");
}

float shipManager::upgraded(float base, float perLevel, std::string_view levelKey)
{
    return base + perLevel * static_cast<float>(saveManager::GetInt(levelKey));
}

float shipManager::afterDefense(float damage)
{
    return damage * upgraded(1, -0.075f, "hullDefense");
}

bool shipManager::survivesHullDamage(float damage)
{
    hullHealth = std::max(hullHealth - afterDefense(damage), 0.f);
    return hullHealth > 0;
}

void shipManager::update()
{
    if (fuel != fuelMax)
        fuel += Time::delta() * fuelCharge;
    if (hullHealth != lastHealth) {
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
