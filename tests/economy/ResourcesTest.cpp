/*
 * Checks that resource counts live in the save and that pickups add to them. The page and the
 * pickups read the saved number at the moment of a change, so tests alter it directly in between.
 */
#include "EconomyTest.h"
#include "economy/currency/pickups.h"
#include "economy/currency/resourcesPage.h"
#include "player/controls/playerControls.h"

namespace {

using ResourcesTest = EconomyTest;

TEST_F(ResourcesTest, CountsChangedElsewhereAreNeverOverwritten)
{
    saveManager::SetInt("xeniteQuantity", 10);
    loadWith();
    resourcesPage& page = *resourcesPage::resource;

    // The save held 10 when the page was loaded. A page that kept that number would allow the
    // removal of 3, but only 2 are left.
    saveManager::SetInt("xeniteQuantity", 2);
    EXPECT_FALSE(page.removeResource("Xenite", 3));
    page.addResource("Xenite", 1);
    EXPECT_EQ(saveManager::GetInt("xeniteQuantity"), 3);
    EXPECT_TRUE(page.removeResource("Xenite", 3));
    EXPECT_EQ(saveManager::GetInt("xeniteQuantity"), 0);
    // Names are matched by case, so "xenite" is unknown and refused even for an amount of 0.
    EXPECT_FALSE(page.removeResource("xenite", 0));
}

TEST_F(ResourcesTest, APickupWithinReachCountsEvenWithoutAPage)
{
    playerControls::player = SceneObject::create("Player");
    resourcePickup& pickup = make<resourcePickup>();
    pickup.resourceName = "Giocol";
    pickup.quantity = 3;
    // A distance of exactly 2 is still out of reach, while 1.99 is within it.
    pickup.object().setPosition({2, 0, 0});
    run(0.5);
    EXPECT_TRUE(pickup.object().isActive());

    pickup.object().setPosition({1.99f, 0, 0});
    run(0.5);
    EXPECT_FALSE(pickup.object().isActive());
    EXPECT_EQ(saveManager::GetInt("giocolQuantity"), 3);
}

TEST_F(ResourcesTest, TheEightBallAddsTenToAPileOfChunks)
{
    saveManager::SetInt("chunks", 100);
    saveManager::SetInt("trinketEightBall", 1);
    // Equal ends of the range fix the random draw at 7, so the sum is 100 + 7 + 10 = 117.
    loadWith("  - {name: pile, components: {chunkPickup: {rangeMin: 7, rangeMax: 7}}}");
    playerControls::player = SceneObject::create("Player");
    run(0.5);
    EXPECT_EQ(saveManager::GetInt("chunks"), 117);
}

} // namespace
