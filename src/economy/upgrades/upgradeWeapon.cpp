/*
 * Sells weapon upgrades on the shared upgrade page, each for chunks and two resources. The
 * overrides list the weapons, show what an offer needs, and take the payment. Chunk cost and
 * quantities come either from the ladders of a tier or from the upgrade's own fields, and
 * getChunkCost and needs make that choice by the same test. Showing and buying both go through
 * these two, so they agree while the level is unchanged.
 */
#include "economy/upgrades/upgradeWeapon.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/weapons/playerWeapons.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<upgradeWeapon> registered;

struct Tier {
    UpgradeOffer::Ladder chunks;
    // Of each of the two resources.
    UpgradeOffer::Ladder quantities;
};

// Tiers 1 to 3 map to indexes 0 to 2. For none the subtraction wraps round to the largest size and
// at throws, so callers ask usesLadders first.
const Tier& laddersOf(upgradeWeapon::priceTier tier)
{
    static constexpr std::array tiers{Tier{{20, 25, 30, 40, 50}, {5, 7, 9, 12, 15}},
                                      Tier{{25, 30, 40, 50, 75}, {7, 9, 12, 15, 20}},
                                      Tier{{30, 40, 50, 75, 150}, {9, 12, 15, 20, 30}}};
    return tiers.at(static_cast<std::size_t>(tier) - 1);
}

} // namespace

void upgradeWeapon::upgrade::describe(Type<upgrade>& type)
{
    describeOffer(type)
        .field("resource1Name", &upgrade::resource1Name)
        .field("resource1Quantity", &upgrade::resource1Quantity)
        .field("resource2Name", &upgrade::resource2Name)
        .field("resource2Quantity", &upgrade::resource2Quantity)
        .field("ammoPref", &upgrade::ammoPref)
        .field("tier", &upgrade::tier);
}

void upgradeWeapon::weaponUpgrade::describe(Type<weaponUpgrade>& type)
{
    type.field("weaponName", &weaponUpgrade::weaponName)
        .field("model", &weaponUpgrade::model)
        .field("unlockPref", &weaponUpgrade::unlockPref)
        .field("upgrades", &weaponUpgrade::upgrades);
}

void upgradeWeapon::describe(Type<upgradeWeapon>& type)
{
    using T = upgradeWeapon;
    type.base<UpgradePage>()
        .field("weaponTitle", &T::itemTitle)
        .field("leftWeaponArrow", &T::leftArrow)
        .field("rightWeaponArrow", &T::rightArrow)
        .field("notEnough", &T::notEnough)
        .field("weaponUpgrades", &T::weaponUpgrades)
        .field("upgradeSound", &T::upgradeSound);
    describeNeeds(type);
}

int upgradeWeapon::upgrade::getChunkCost() const
{
    // A tier2 upgrade with a limit of 3 reads the row that starts with 25; with a limit of 1 it
    // costs its own chunkCost.
    return usesLadders() ? rung(laddersOf(tier).chunks, level()) : chunkCost;
}

ResourceNeeds::Needs upgradeWeapon::upgrade::needs() const
{
    // With ladders both resources get the same quantity, whatever their own fields say; the names
    // still come from the upgrade.
    const auto quantity = [&](int own) { return usesLadders() ? rung(laddersOf(tier).quantities, level()) : own; };
    return {{{resource1Name, quantity(resource1Quantity)}, {resource2Name, quantity(resource2Quantity)}}};
}

void upgradeWeapon::update()
{
    // This override stands in for the page's own update, so it has to call that as well as move
    // the bars.
    easeAmountBars();
    UpgradePage::update();
}

std::vector<UpgradePage::Item> upgradeWeapon::listItems() const
{
    std::vector<Item> weapons;
    for (const weaponUpgrade& weapon : weaponUpgrades)
        weapons.emplace_back(weapon.weaponName, weapon.model, weapon.unlockPref, weapon.upgrades);
    return weapons;
}

void upgradeWeapon::clearInfo()
{
    UpgradePage::clearInfo();
    clearNeeds();
    notEnough->setEnabled(false);
}

bool upgradeWeapon::showOffer(const UpgradeOffer& offer)
{
    // The cast is unchecked: the offer must be one of the upgrades that listItems handed over.
    const auto& chosen = static_cast<const upgrade&>(offer);
    available->text = chosen.headline();
    showNeeds(chosen.needs());
    const bool hasResources = areMet(chosen.needs());
    // showCost stays on the left, since && would skip the call whenever resources are short.
    const bool canPay = showCost(chosen.getChunkCost()) && hasResources;
    // When both are short, the resources are named. The text is set even if she can pay, but is
    // then not enabled.
    notEnough->text = hasResources ? "Not enough chunks!" : "Not enough resources!";
    notEnough->setEnabled(!canPay);
    return canPay;
}

void upgradeWeapon::buy(const UpgradeOffer& offer)
{
    const auto& chosen = static_cast<const upgrade&>(offer);
    // Without a sound manager the purchase goes on in silence.
    if (const auto sounds = sfxManager::sfx())
        sounds->PlaySingleSound(upgradeSound);
    // Chunks and resources are both taken before raiseLevel, because on a ladder each amount
    // depends on the level.
    chunksManager::chunks -= chosen.getChunkCost();
    for (const Need& need : chosen.needs())
        saveManager::SetInt(resourcesPage::keyOf(need.name), need.held() - need.quantity);
    chosen.raiseLevel();
    if (!chosen.ammoPref.empty())
        playerWeapons::manager()->refillSpecificAmmo(chosen.ammoPref);
}
