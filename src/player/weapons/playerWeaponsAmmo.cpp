// Ownership, ammunition, and the stats that upgrades give.

#include "economy/scanning/scanChecker.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"
#include "player/weapons/playerWeapons.h"
#include "player/weapons/weaponNames.h"

namespace {

using weapon = playerWeapons::weapon;

// Caps what a single weapon adds to the bill, not the sum over all of them.
constexpr int highestRefillCost = 1000;

float level(std::string_view pref)
{
    return static_cast<float>(saveManager::GetLevel(pref));
}

// Lower is better for the fire rate and for the accuracy, which is a spread. At level 5 in each, a
// fireRate of 0.5 becomes 0.25, damage 2, spread 0.5, and the capacity grows by 50.
void upgradeLaser(weapon& laser)
{
    laser.curFirerate = laser.fireRate - 0.05f * level(laser.fireRatePref);
    laser.curDamage = 1 + 0.2f * level(laser.damagePref);
    laser.curAccuracy = 3 - 0.5f * level(laser.accuracyPref);
    laser.curCapacity = laser.quantityLimit + 10 * saveManager::GetLevel(laser.capacityPref);
}

// Smaller steps than the laser's, but more rounds: level 4 in each gives damage 1.3, spread 2 and
// 120 more rounds.
void upgradeRifle(weapon& rifle)
{
    rifle.curFirerate = rifle.fireRate - 0.015f * level(rifle.fireRatePref);
    rifle.curDamage = 0.5f + 0.2f * level(rifle.damagePref);
    rifle.curAccuracy = 3 - 0.25f * level(rifle.accuracyPref);
    rifle.curCapacity = rifle.quantityLimit + 30 * saveManager::GetLevel(rifle.capacityPref);
}

// Levels leave the fire rate as it is. At damage level 3 a bomb, with 1 per level, does 8, and a
// missile, with 0.2 per level, does 5.6.
void upgradeExplosive(weapon& explosive, float damagePerLevel, int roundsPerLevel)
{
    explosive.curFirerate = explosive.fireRate;
    explosive.curDamage = 5 + damagePerLevel * level(explosive.damagePref);
    explosive.curCapacity = explosive.quantityLimit + roundsPerLevel * saveManager::GetLevel(explosive.capacityPref);
    explosive.curRadius = 5 + level(explosive.radiusPref);
}

// Reads shotDistance and writes curDistance, so repeated calls do not add up. A distance of 75
// becomes 150 at level 1.
void upgradeLockDistance(weapon& gun)
{
    gun.curDistance = gun.shotDistance + gun.shotDistance * level("longDistanceTargeting");
}

// Overwrites shotDistance from a fixed base of 50, so the value set on the component has no
// effect, and a second call gives the same result.
void upgradeHook(weapon& hook)
{
    const float bonus = 10 * level("grapplingDistance");
    hook.shotDistance = 50 + bonus;
    hook.curDistance = hook.shotDistance + bonus;
}

std::string checkpointPref(const weapon& limited)
{
    return limited.quantityPref + "Checkpoint";
}

} // namespace

// Read within 0 and the largest int, so callers never have to handle a negative count.
int playerWeapons::weapon::quantity() const
{
    return saveManager::GetIntWithin(quantityPref, 0, std::numeric_limits<int>::max());
}

// A weapon without a key has no stored count. Ignoring it here lets setAmmo run over the whole
// list.
void playerWeapons::weapon::setQuantity(int count) const
{
    if (!quantityPref.empty())
        saveManager::SetInt(quantityPref, count);
}

// Stats that a kind of weapon has no use for stay 0.
void playerWeapons::updateWeaponStats(int num)
{
    if (num < 0 || num >= countOf(weapons))
        return;
    weapon& it = weapons[num];
    if (it.name == weaponNames::laser) {
        upgradeLaser(it);
        upgradeLockDistance(it);
    } else if (it.name == weaponNames::scanner) {
        // This is a copy of the scanner's range, as fresh as the last call for this weapon.
        it.curDistance = scanChecker::currentScanDist;
    } else if (it.name == weaponNames::bomb) {
        upgradeExplosive(it, 1, 1);
    } else if (it.name == weaponNames::missile) {
        upgradeExplosive(it, 0.2f, 2);
        upgradeLockDistance(it);
    } else if (it.name == weaponNames::beacon) {
        it.curFirerate = 1;
        // Marks the beacon as needing no ammunition, which also keeps it out of the checkpoint
        // copies.
        it.quantityLimit = 0;
    } else if (it.name == weaponNames::chargeBeam) {
        // quantityLimit plays no part here: level 3 holds 16 rounds. curFirerate stays 0, so the
        // beam acts once a press.
        it.curCapacity = 10 + 2 * saveManager::GetLevel(it.capacityPref);
        upgradeLockDistance(it);
    } else if (it.name == weaponNames::grapplingHook) {
        upgradeHook(it);
    } else if (it.name == weaponNames::autoRifle) {
        upgradeRifle(it);
        upgradeLockDistance(it);
    }
}

void playerWeapons::updateUpgrade()
{
    for (int num = 0; num < countOf(weapons); ++num)
        updateWeaponStats(num);
}

bool playerWeapons::canUseWeapon(int num) const
{
    const std::string& pref = weapons.at(num).playerPref;
    return pref.empty() || saveManager::GetInt(pref) > 0;
}

void playerWeapons::gotNewWeapon(const std::string& pref)
{
    // Not looked up among the weapons: only its key is set, with no ammunition, switch or
    // achievement.
    if (pref == "turretDog") {
        saveManager::SetInt(pref, 1);
        return;
    }
    for (int num = 0; num < countOf(weapons); ++num) {
        if (weapons[num].playerPref != pref)
            continue;
        // Asked before the key is set, since afterwards the weapon counts as owned. One that was
        // owned already is still filled and drawn, but not reported.
        const bool isNew = !canUseWeapon(num);
        saveManager::SetInt(pref, 1);
        setAmmo(num, std::nullopt);
        switchToWeapon(num);
        if (isNew)
            reportAcquired(weapons[num]);
    }
}

void playerWeapons::reportAcquired(const weapon& acquired) const
{
    using enum achievements::AchievementID;
    // These two are the explorer's tools of the trade.
    if (acquired.name != weaponNames::scanner && acquired.name != weaponNames::beacon)
        achievements::UpdateAchievementStatus(BOMB_SQUAD, 1);
    // A single weapon still missing ends the check. Those without a key count as owned.
    for (int num = 0; num < countOf(weapons); ++num)
        if (!canUseWeapon(num))
            return;
    achievements::UpdateAchievementStatus(LOCKED_AND_LOADED, 1);
}

bool playerWeapons::isAmmoFull(const std::string& pref) const
{
    const auto found = std::ranges::find(weapons, pref, &weapon::quantityPref);
    if (found != weapons.end())
        return found->quantity() >= found->curCapacity;
    Log::warning("Did not find ammo type in weapons for: {}", pref);
    return false;
}

void playerWeapons::reduceWeaponQuantity(int amount)
{
    // At 0 nothing is taken, but the gun is told to show its count either way.
    if (current().quantity() > 0)
        current().setQuantity(current().quantity() - amount);
    current().gun->send("updateQuantity");
}

void playerWeapons::updateWeaponQuantity(const std::string& pref)
{
    // Goes through the whole list because weapons may share a key; the smallest capacity then
    // wins. With capacities of 10 and 20, a shared count of 15 becomes 10.
    for (const weapon& each : weapons)
        if (each.quantityPref == pref && each.quantity() > each.curCapacity)
            each.setQuantity(each.curCapacity);
    current().gun->send("updateQuantity");
}

// Without a count, fills the weapon.
void playerWeapons::setAmmo(int num, std::optional<int> count)
{
    // The stats come first, because both the fill and the cut rely on curCapacity. A count of 30
    // for a weapon that holds 20 ends as 20.
    updateWeaponStats(num);
    weapons[num].setQuantity(count.value_or(weapons[num].curCapacity));
    updateWeaponQuantity(weapons[num].quantityPref);
}

void playerWeapons::refillSpecificAmmo(const std::string& pref)
{
    // A key that no weapon uses is ignored.
    if (const auto found = std::ranges::find(weapons, pref, &weapon::quantityPref); found != weapons.end())
        setAmmo(static_cast<int>(found - weapons.begin()), std::nullopt);
}

void playerWeapons::refillAllWeaponAmmo()
{
    for (int num = 0; num < countOf(weapons); ++num)
        setAmmo(num, std::nullopt);
}

int playerWeapons::getRefillCost() const
{
    int cost = 0;
    for (int num = 0; num < countOf(weapons); ++num) {
        const int missing = weapons[num].curCapacity - weapons[num].quantity();
        // Weapons she does not own cost nothing. The extra 1 rounds the price up and keeps cheap
        // rounds from being free: 4 missing at 2.5 each cost 11, and 1 missing at 0.2 costs 1.
        if (canUseWeapon(num) && missing > 0)
            cost += clampInt(floorToInt(static_cast<float>(missing) * weapons[num].ammoCost) + 1, 0, highestRefillCost);
    }
    Log::info("AMMO COSTS: {}", cost);
    return cost;
}

void playerWeapons::saveCheckpointAmmo() const
{
    for (const weapon& each : weapons)
        if (each.quantityLimit > 0)
            saveManager::SetInt(checkpointPref(each), each.quantity());
}

// A save that holds no copy for a weapon (one written before it kept them, or damaged) keeps the count it holds,
// rather than putting her back at the checkpoint with nothing to shoot.
void playerWeapons::loadCheckpointAmmo()
{
    // Goes by index, because setAmmo needs the number to refresh the stats before it cuts the
    // count.
    for (int num = 0; num < countOf(weapons); ++num) {
        const weapon& limited = weapons[num];
        if (limited.quantityLimit <= 0)
            continue;
        const std::string copy = checkpointPref(limited);
        setAmmo(num, saveManager::HasKey(copy) ? saveManager::GetInt(copy) : limited.quantity());
    }
}

void playerWeapons::refillOverTime()
{
    const weapon& held = current();
    if (held.refillLimit <= 0)
        return;
    // Runs on even when nothing is missing, so a round may come back sooner than refillTime after
    // a shot. endCharge calls resetRefillCounter to start the wait afresh.
    refillCounter += Time::delta();
    if (refillCounter <= held.refillTime)
        return;
    refillCounter = 0;
    // Only tops up to refillLimit; a count already at or above it is left alone.
    if (held.quantity() < held.refillLimit) {
        held.setQuantity(held.quantity() + 1);
        // Shows the new count, and cuts it again should the capacity be lower than refillLimit.
        updateWeaponQuantity(held.quantityPref);
    }
}
