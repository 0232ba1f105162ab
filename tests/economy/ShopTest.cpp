/*
 * Drives the shop screens as a player would, through their arrows, buttons and offers, and checks
 * what they charge, show and sound. Chunks, upgrades and scans are set directly, then a page is
 * asked to act, and the result is read from the save, the widgets or the log. Sounds are counted
 * by the log lines that a sound player without clips writes. These lines add up over a test, so
 * later checks compare with an earlier count or expect the running total.
 */
#include "EconomyTest.h"
#include "economy/currency/chunksManager.h"
#include "economy/merchants/merchantUI.h"
#include "economy/shops/sellResources.h"
#include "economy/upgrades/UpgradePage.h"
#include "economy/upgrades/chamberUI.h"
#include "economy/upgrades/chamberUpgrade.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "story/missions/sideMissionManager.h"

namespace {

using ShopTest = EconomyTest;

TEST_F(ShopTest, OnlyAPaidPurchaseSoundsConfirmed)
{
    // A sound player without sounds logs the name of each one that it is asked for.
    loadWith("  - {name: sounds, components: {AudioSource: , sfxManager: }}\n"
             "  - {components: {Canvas: }, children: [{name: page, use: shops/resourcePage, with: {buying: true}, "
             "active: true}]}");
    // One unit costs 20, so 19 chunks buy nothing and 20 buy one. The refused purchase gives the
    // single uiPositive, and the paid one must not add a second.
    for (const auto& [chunks, bought] : {std::pair{19, 0}, {20, 1}}) {
        chunksManager::chunks = chunks;
        Scenes::find<sellResources>()->completeTransaction();
        EXPECT_EQ(saveManager::GetInt("xeniteQuantity"), bought);
        EXPECT_EQ(logged("the name uiConfirm"), bought);
        EXPECT_EQ(logged("the name uiPositive"), 1);
    }
}

TEST_F(ShopTest, AMerchantSellsAnItemOnlyWhileAMissionNeedsIt)
{
    loadWith(R"(
  - {name: missions, components: {sideMissionManager: }}
  - use: shops/merchantPanel
  - name: merchant
    use: services/merchant
    with: {items: {name: Gasket, questProgressId: gasket, cost: 10}}
    override: {keeper: {components: {merchantNPC: {lockOnAccept: false}}}})");
    // The purchase button is shown only while the merchant has something to sell, so it decides
    // between accepting and closing. Either way the panel is left, and the next visit starts anew.
    const auto askAndPay = [] {
        at("merchant/keeper").send("doTapEvent");
        merchantUI& panel = *merchantUI::ui;
        panel.purchaseButton->isActive() ? panel.acceptedOffer() : panel.pressedClose();
    };

    for (const bool mustReturn : {false, true}) {
        SCOPED_TRACE(mustReturn);
        chunksManager::chunks = 100;
        // No mission asks for the gasket yet, so this visit must cost nothing.
        askAndPay();
        EXPECT_EQ(chunksManager::chunks, 100);

        sideMissionManager::sideMission errand;
        errand.name = "Two Gaskets";
        errand.progressId = "gasket";
        errand.progressNeeded = 2;
        errand.requiresReturnToNPC = mustReturn;
        sideMissionManager::manager()->addNewMission(errand);
        // The mission needs two gaskets at 10 each. The third visit finds the need met and sells
        // nothing, which leaves 100 - 20 = 80.
        for (int visit = 0; visit < 3; ++visit)
            askAndPay();
        EXPECT_EQ(chunksManager::chunks, 80);
        // A mission that must be handed in stays active with its goal met, but the merchant
        // already stops selling. The other kind ends by itself.
        EXPECT_EQ(sideMissionManager::manager()->isMissionActive(errand.name), mustReturn);
    }
}

TEST_F(ShopTest, OnlyTheWeaponPageSoundsAnArrowThatFindsNoOwnedItem)
{
    // A fresh game owns the first weapon alone, and the first four parts of the ship.
    const struct {
        // Each page gets one press more than it has owned items. The weapon page sounds for both
        // presses though it has nowhere to go. The ship page sounds for the three moves from the
        // first part to the fourth and is silent for the other two.
        const char* page;
        int owned, sounds;
    } cases[]{{"shops/weaponUpgrades", 1, 2}, {"shops/shipUpgrades", 4, 3}};
    for (const auto& [page, owned, sounds] : cases) {
        SCOPED_TRACE(page);
        loadWith(fmt::format("  - {{name: sounds, components: {{AudioSource: , sfxManager: }}}}\n"
                             "  - {{components: {{Canvas: }}, children: [{{use: {}, active: true}}]}}",
                             page));
        UpgradePage& shown = *Scenes::find<UpgradePage>();
        // The counts so far are kept because the log runs on from the page tested before.
        const int ups = logged("the name uiUpArrow");
        const int downs = logged("the name uiDownArrow");
        for (int press = 0; press < owned + 1; ++press)
            shown.doRightArrow();
        EXPECT_EQ(logged("the name uiUpArrow") - ups, sounds);
        // Back from the last owned item, or against the first.
        shown.doLeftArrow();
        EXPECT_EQ(logged("the name uiDownArrow") - downs, 1);
    }
}

TEST_F(ShopTest, OneRareScanOffersEveryUpgradeThatItFits)
{
    loadWith("  - use: shops/chamberMenu");
    scanInfo retina = record("Old Vethu", 240, true);
    retina.dataType = "Enhanced Retina";
    // The list is set directly, so the scan under test is the only one owned.
    catalogPage::savedScans = {retina};
    chamberUI::ui->selectedType(0);

    std::vector<std::string> labels;
    // The page has a fixed row of icons, and those without a sprite are unused places whose labels
    // do not count.
    for (const chamberUpgrade::attributeIcon& icon : chamberUI::ui->upgrade->upgradeIcons)
        if (icon.iconImage->sprite)
            labels.push_back(icon.label->text);
    EXPECT_THAT(labels, testing::ElementsAre("Long-Distance Targeting", "Augmented Clarity"));
}

TEST_F(ShopTest, AChamberUpgradeThatFollowsAnotherWaitsForItsForerunnerAtOne)
{
    loadWith("  - use: shops/chamberMenu");
    scanInfo heat = record("Ash Moth", 200, true);
    heat.dataType = "Heat Resistance";
    catalogPage::savedScans = {heat};
    // Goes back to the choice of kinds and picks kind 1 again, so that the icons are filled anew
    // from the present save.
    const auto offered = [] {
        chamberUI::ui->openChoosePage();
        chamberUI::ui->selectedType(1);
        std::vector<std::string> labels;
        for (const chamberUpgrade::attributeIcon& icon : chamberUI::ui->upgrade->upgradeIcons)
            if (icon.upgrade)
                labels.push_back(icon.label->text);
        return labels;
    };
    using testing::ElementsAre;
    // At 0 the first upgrade itself is offered, at exactly 1 its follower, and at 2 neither of
    // them, although the same heat scan is owned throughout.
    const struct {
        int forerunner;
        testing::Matcher<std::vector<std::string>> labels;
    } cases[]{{0, ElementsAre("Heat Resistance")}, {1, ElementsAre("Extreme Heat Resistance")}, {2, ElementsAre()}};
    for (const auto& [forerunner, labels] : cases) {
        saveManager::SetInt("heatResistance", forerunner);
        EXPECT_THAT(offered(), labels) << forerunner;
    }

    // Level 0 offered an upgrade above, so an empty list here is due to the absent catalog alone.
    // The page must cope with that and show its message.
    saveManager::SetInt("heatResistance", 0);
    catalogPage::catalog = nullptr;
    EXPECT_THAT(offered(), ElementsAre());
    EXPECT_EQ(chamberUI::ui->upgrade->available->text, "No Attributes Available!");
}

TEST_F(ShopTest, AChamberKindButtonOutOfRangeKeepsTheKindChosen)
{
    loadWith("  - use: shops/chamberMenu");
    chamberUI& menu = *chamberUI::ui;
    menu.selectedType(1);
    // Kind 5 does not exist. The page stays open under the title of kind 1, and confirming later
    // opens that kind again.
    menu.selectedType(5);
    EXPECT_TRUE(menu.upgradePage->isActive());
    EXPECT_EQ(menu.uiTitle->text, "ARMOR UPGRADES");
    menu.openChoosePage();
    menu.confirmSelection();
    EXPECT_TRUE(menu.upgradePage->isActive());

    // Unlike 5, a kind of -1 takes the choice back, so confirming afterwards must not open the
    // upgrade page.
    menu.selectedType(-1);
    menu.openChoosePage();
    menu.confirmSelection();
    EXPECT_FALSE(menu.upgradePage->isActive());
}

} // namespace
