// The player inside the landed pod: safe, healed and re-armed.

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "space/pod/screenManager.h"
#include "ui/hud/notificationManager.h"

namespace {

constexpr int leastPistolAmmo = 20;
constexpr float noticeTime = 1.5f;
// Seconds for each point of health.
constexpr float healInterval = 1;

// The amount is stored as the new total, not added to the old one, so the caller words the notice
// with the difference. The save is written before the weapons are told to update that key.
void restock(const std::string& key, int amount, const std::string& notice)
{
    saveManager::SetInt(key, amount);
    notificationManager::notify()->showNotification(notice, noticeTime, nullptr, false);
    playerControls::player->get<playerWeapons>()->updateWeaponQuantity(key);
}

// Whether anything was missing.
bool topUpAmmunition()
{
    // With 14 rounds saved, 6 are missing: the notice reads "+6 Pistol Ammo" and 20 is stored.
    // With 25 saved the result is -5, so a larger stock is left as it is.
    const int missingRounds = leastPistolAmmo - saveManager::GetInt("laserQuantity");
    if (missingRounds > 0)
        restock("laserQuantity", leastPistolAmmo, fmt::format("+{} Pistol Ammo", missingRounds));
    // A grenade needs both a bombWeapon of at least 1 and a count of exactly 0; a player who still
    // has one gets no second.
    const bool needsGrenade = saveManager::GetInt("bombWeapon") >= 1 && saveManager::GetInt("bombQuantity") == 0;
    if (needsGrenade)
        restock("bombQuantity", 1, "+1 Ion Grenade");
    return missingRounds > 0 || needsGrenade;
}

} // namespace

bool podManager::isPlayerAtLandedPod(const Collider& other) const
{
    // While the pod is still coming down, landed is false and contacts with its trigger count for
    // nothing, on entry and on exit alike.
    return landed && playerControls::player == &other.object();
}

void podManager::onTriggerEnter(Collider& other)
{
    try {
        if (isPlayerAtLandedPod(other))
            welcomePlayer();
    } catch (const std::exception& failure) {
        Log::warning("Exception in podManager on trigger enter [{}].", failure.what());
    }
}

// Each state set here has its opposite in onTriggerExit: immunity, holstered weapon, screen prompt
// and hidden bottom bar. Something added to one needs its counterpart in the other, or it outlasts
// the visit.
void podManager::welcomePlayer()
{
    playerHere = true;
    player->get<playerHealth>()->canGetHurt(false);
    player->send("holsterWeapon");
    screenM->playerArrived();
    if (topUpAmmunition())
        doSound(pickupSound);
    bottomBar->setActive(false);
}

void podManager::onTriggerExit(Collider& other)
{
    if (!isPlayerAtLandedPod(other))
        return;
    Log::info("Left: {}", other.object().name());
    playerHere = false;
    player->get<playerHealth>()->canGetHurt(true);
    player->send("unholsterWeapon");
    screenM->playerLeft();
    bottomBar->setActive(true);
}

// Adds one frame's time, so it has to run once per frame while healing. The counter restarts from
// 0 and drops any excess: with frames of 0.3 s a point comes every 1.2 s, and one call gives at
// most one point.
void podManager::heal()
{
    healCounter += Time::delta();
    if (healCounter < healInterval)
        return;
    healCounter = 0;
    player->get<playerHealth>()->gotHealth(1);
}
