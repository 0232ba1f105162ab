#include "economy/inventory/UpgradeLine.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"

namespace {

using InventoryTest = SignedInTest;

TEST_F(InventoryTest, AnUpgradeLineNamesTheLevelBought)
{
    using enum UpgradeLine::Numbering;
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
        lines[1]->text = "left over";
        UpgradeLine::fill(lines, {{.upgradeName = "Damage", .upgradePref = "damage", .upgradeLimit = limit}},
                          numbering);
        EXPECT_EQ(lines[0]->text, text) << level << " of " << limit;
        EXPECT_EQ(lines[0]->color.a, alpha) << level << " of " << limit;
        EXPECT_EQ(lines[1]->text, "");
    }
}

} // namespace
