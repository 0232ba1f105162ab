// The grant behind the options' debug button.

#include "economy/catalog/catalogPage.h"
#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"

namespace {

// Sets fixed values instead of adding to them, so a laserQuantity of 250 drops to 100, and
// repeating the grant gives the same result.
void grantEquipment()
{
    for (const char* owned : {"podBeacon", "bombWeapon", "playerScanner", "turretDog", "chargeWeapon", "missileWeapon",
                              "grapplingWeapon", "platformWeapon", "rifleWeapon", "heatResistance", "coldResistance",
                              "toxinResistance", "extremeHeatResistance", "extremeColdResistance", "quelliumBall"})
        saveManager::SetInt(owned, 1);
    for (const char* upgrade : {"pistolFireRate", "pistolCapacity", "pistolDamage", "pistolAccuracy"})
        saveManager::SetInt(upgrade, 5);

    constexpr std::pair<const char*, int> ammunition[] = {
        {"laserQuantity", 100}, {"bombQuantity", 3},     {"missileQuantity", 10}, {"grapplingQuantity", 100},
        {"chargeQuantity", 10}, {"beaconQuantity", 100}, {"rifleQuantity", 150}};
    for (const auto& [key, count] : ammunition)
        saveManager::SetInt(key, count);
}

// Needs catalogPage::catalog, which the caller checks. The climate goes into both the name and the
// data type: "Heat" gives "Heat Cheat" and "Heat Resistance".
void grantScans(const std::string& climate)
{
    catalogPage::scanInfo scan;
    scan.name = climate + " Cheat";
    scan.species = "Animal";
    scan.dataType = climate + " Resistance";
    scan.use = "Upgrade Armor";
    scan.value = 500;
    scan.rare = true;
    catalogPage::catalog->createNewScan(scan);
    // The same scan is handed over twice, so one grant passes four to the catalog, two for each
    // climate.
    catalogPage::catalog->createNewScan(scan);
}

} // namespace

// Chunks and equipment are granted in any case, while scans and resources are skipped when their
// page does not exist. Chunks are added to the balance, so two calls give 20000.
void playerControls::addDebugResources()
{
    Log::info("ADDED RESOURCES, AMMO, CHUNKS, AND UNLOCKED ALL WEAPONS AND SHIP UPGRADES");
    chunksManager::chunks += 10000;
    grantEquipment();
    if (catalogPage::catalog) {
        grantScans("Heat");
        grantScans("Cold");
    }
    if (const auto resources = resourcesPage::resource) {
        resources->debugAddAllResources();
        // These eight get 150 each in addition to whatever the call above grants.
        for (const char* name : {"Xenite", "Crylogen", "Giocol", "Brycol", "Ferrogen", "Lumite", "Fezium", "Quantium"})
            resources->addResource(name, 150);
    }
}
