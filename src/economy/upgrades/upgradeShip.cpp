/*
 * Supplies the ship's side of the shared upgrade page: it lists the parts as items, prices the
 * chosen offer and carries out the purchase. The price on show and the price charged both come
 * from getUpgradeCost at the offer's current level, which is why the level may rise only after
 * payment. A purchase then refreshes the ship's stats and may fill the matching gauge.
 */
#include "economy/upgrades/upgradeShip.h"

#include "economy/currency/chunksManager.h"
#include "engine/widgets/Text.h"
#include "space/ship/shipManager.h"

namespace {

const Registered<upgradeShip> registered;

// A row is found by its first price, so the first prices must differ; of two equal ones the
// earlier row would win.
constexpr UpgradeOffer::Ladder priceLadders[] = {{100, 150, 200, 300, 400},
                                                 {150, 200, 300, 400, 550},
                                                 {200, 300, 400, 550, 700},
                                                 {300, 400, 550, 700, 900},
                                                 {400, 550, 700, 900, 1200}};

// The name must match exactly, including case. Upgrades with any other name fill nothing.
void fillGauge(const std::string& upgradeName)
{
    if (upgradeName == "Hull Health")
        shipManager::hullHealth = shipManager::hullMax;
    else if (upgradeName == "Shield Health")
        shipManager::shieldHealth = shipManager::shieldMax;
    else if (upgradeName == "Fuel Capacity")
        shipManager::fuel = shipManager::fuelMax;
}

} // namespace

void upgradeShip::shipUpgrade::describe(Type<shipUpgrade>& type)
{
    type.field("shipPartName", &shipUpgrade::shipPartName)
        .field("model", &shipUpgrade::model)
        .field("unlockPref", &shipUpgrade::unlockPref)
        .field("upgrades", &shipUpgrade::upgrades);
}

void upgradeShip::describe(Type<upgradeShip>& type)
{
    type.base<UpgradePage>()
        .field("shipPartTitle", &upgradeShip::itemTitle)
        .field("leftArrow", &upgradeShip::leftArrow)
        .field("rightArrow", &upgradeShip::rightArrow)
        .field("upgradeNameText", &upgradeShip::upgradeNameText)
        .field("shipUpgrades", &upgradeShip::shipUpgrades);
}

int upgradeShip::getUpgradeCost(int baseCost, int savedLevel)
{
    // A base cost of 150 picks the second row, and rung then chooses in it by level; 120 starts no
    // row and comes back unchanged.
    for (const UpgradeOffer::Ladder& ladder : priceLadders)
        if (ladder.front() == baseCost)
            return UpgradeOffer::rung(ladder, savedLevel);
    return baseCost;
}

std::vector<UpgradePage::Item> upgradeShip::listItems() const
{
    std::vector<Item> parts;
    for (const shipUpgrade& part : shipUpgrades)
        parts.emplace_back(part.shipPartName, part.model, part.unlockPref, part.upgrades);
    return parts;
}

void upgradeShip::clearInfo()
{
    UpgradePage::clearInfo();
    upgradeNameText->text.clear();
}

bool upgradeShip::showOffer(const UpgradeOffer& offer)
{
    upgradeNameText->text = offer.headline();
    const bool canPay = showCost(getUpgradeCost(offer.chunkCost, offer.level()));
    if (!canPay)
        withdrawConfirmation();
    return canPay;
}

void upgradeShip::buy(const UpgradeOffer& offer)
{
    // Charged before raiseLevel, because the cost is worked out from the level and would otherwise
    // be that of the next one.
    chunksManager::chunks -= getUpgradeCost(offer.chunkCost, offer.level());
    offer.raiseLevel();
    shipManager::manager()->updateUpgradeStats();
    // Copies the maximum as it stands now, so it has to follow the call that updates the stats.
    fillGauge(offer.upgradeName);
}
