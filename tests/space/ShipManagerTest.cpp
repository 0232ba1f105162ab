/*
 * Checks how the ship manager turns saved upgrades into its static gauges, and how it clamps and
 * stores them.
 */
#include "space/ship/shipManager.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"

using ShipManagerTest = SignedInTest;

TEST_F(ShipManagerTest, UpgradesRaiseTheMaximaAndTheQuelliumTankIsFilledOnce)
{
    for (const char* key : {"shipMaxFuel", "hullMaxHealth", "shieldMaxHealth", "fuelRecharge"})
        saveManager::SetInt(key, 2);
    saveManager::SetFloat("shipFuel", 30);
    auto& ship = make<shipManager>();
    EXPECT_EQ(shipManager::fuelMax, 150);
    EXPECT_EQ(shipManager::hullHealth, 14);
    EXPECT_EQ(shipManager::shieldHealth, 14);
    run(10);
    // The level 2 recharge adds 10 in ten seconds, from the saved 30 to 40.
    EXPECT_NEAR(saveManager::GetFloat("shipFuel"), 40, 0.1f);

    saveManager::SetInt("quelliumShip", 1);
    ship.updateUpgradeStats();
    EXPECT_EQ(shipManager::fuel, 300);
    // Fuel is spent before the second update, so another filling would show as 300 instead of 20.
    shipManager::fuel = 20;
    step();
    ship.updateUpgradeStats();
    EXPECT_NEAR(shipManager::fuel, 20, 0.1f);
}

TEST_F(ShipManagerTest, GaugesAreClampedAndStoredAndAWreckComesBackWithAQuarterOfItsHull)
{
    // The manager has to outlive the load below, which is what brings the wreck's hull back to
    // 2.5.
    make<shipManager>().object().keepAcrossLoads();
    step();
    shipManager::hullHealth = -3;
    shipManager::fuel = 500;
    step();
    EXPECT_EQ(saveManager::GetFloat("hullHealth"), 0);
    EXPECT_EQ(saveManager::GetFloat("shipFuel"), 100);

    saveManager::SetInt("menuFirstLoaded", 1);
    load("objects: []");
    EXPECT_EQ(shipManager::hullHealth, 2.5f);
}
