/*
 * Checks the text of upgrade lines and the way the key items page handles focus. Both read what
 * the player owns from the save, so the tests set the saved numbers first and then fill or show
 * the widgets.
 */
#include "EconomyTest.h"
#include "economy/inventory/UpgradeLine.h"
#include "economy/inventory/itemManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/input/controllerTypeManager.h"

namespace {

using InventoryTest = EconomyTest;

TEST_F(InventoryTest, AnUpgradeLineNamesTheLevelBought)
{
    using enum UpgradeLine::Numbering;
    // A level of 0 is shown faint and without a numeral. severalLevels also drops the numeral when
    // the limit is 1, while everyLevel writes it even then, as in "Damage I".
    const struct {
        int level, limit;
        UpgradeLine::Numbering numbering;
        std::string text;
        float alpha;
    } cases[]{
        {0, 5, everyLevel, "Damage", 0.25f},    {3, 5, severalLevels, "Damage III", 1},
        {3, 5, everyLevel, "Damage III", 1},    {1, 1, severalLevels, "Damage", 1},
        {1, 1, everyLevel, "Damage I", 1},      {2, 0, everyLevel, "Damage II", 1},
        {0, 1, severalLevels, "Damage", 0.25f},
    };
    const std::vector<Ref<Text>> lines{make<Text>(), make<Text>()};
    for (const auto& [level, limit, numbering, text, alpha] : cases) {
        saveManager::SetInt("damage", level);
        // There are two lines but one upgrade, so the spare line must be cleared of what it showed
        // before.
        lines[1]->text = "left over";
        UpgradeLine::fill(lines, {{.upgradeName = "Damage", .upgradePref = "damage", .upgradeLimit = limit}},
                          numbering);
        EXPECT_EQ(lines[0]->text, text) << level << " of " << limit;
        EXPECT_EQ(lines[0]->color.a, alpha) << level << " of " << limit;
        EXPECT_EQ(lines[1]->text, "");
    }
}

TEST_F(InventoryTest, TheKeyItemsPageMovesTheFocusOnlyForAController)
{
    loadWith();
    saveManager::SetInt("trinketDice", 1);
    // The inventory's first frame shows its first page.
    step();
    const Ref<itemManager> page = Scenes::find<itemManager>(Search::all);
    // The page sits inside a closed inventory, and an object counts as shown only when its parents
    // are active as well.
    for (Ref<SceneObject> shown = &page->object(); shown; shown = shown->parent())
        shown->setActive(true);
    step();
    for (const bool controller : {false, true}) {
        controllerTypeManager::usingController = controller;
        Focus::select(nullptr);
        // Switching the page off and on makes it open afresh for each input kind. The short run
        // then leaves time for a focus that is set after the opening frame.
        page->object().setActive(false);
        page->object().setActive(true);
        run(0.2);
        EXPECT_EQ(Focus::selected().get(), controller ? &page->boxes.front().button->object() : nullptr);
        EXPECT_EQ(page->panelTitle->text, "Loaded Die");
    }
}

} // namespace
