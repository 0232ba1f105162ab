/*
 * Fills a column of texts with upgrade names, taking each level from the save; upgrades beyond the
 * last line are not shown.
 */
#include "economy/inventory/UpgradeLine.h"

#include "economy/MenuColors.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"

void UpgradeLine::describe(Type<UpgradeLine>& type)
{
    type.field("upgradeName", &UpgradeLine::upgradeName)
        .field("upgradePref", &UpgradeLine::upgradePref)
        .field("upgradeLimit", &UpgradeLine::upgradeLimit);
}

void UpgradeLine::fill(const std::vector<Ref<Text>>& lines, const std::vector<UpgradeLine>& upgrades,
                       Numbering numbering)
{
    constexpr std::array numerals{"", " I", " II", " III", " IV", " V"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->text.clear();
        if (i >= upgrades.size())
            continue;
        const UpgradeLine& upgrade = upgrades[i];
        // Keeps the index inside numerals: a saved 7 reads as V, a negative value as not bought.
        const int level = clampInt(saveManager::GetInt(upgrade.upgradePref), 0, countOf(numerals) - 1);
        const bool numbered = numbering == Numbering::everyLevel || upgrade.upgradeLimit > 1;
        // Under severalLevels, level 3 gives " III" with a limit of 5 but no numeral with a limit
        // of 1.
        lines[i]->text = upgrade.upgradeName + numerals[numbered ? static_cast<std::size_t>(level) : 0];
        lines[i]->color = level > 0 ? Color::white : MenuColors::notBought;
    }
}
