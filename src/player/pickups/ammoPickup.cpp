/*
 * Adds ammunition to the saved count when the player is close, on two timers. The frame update
 * decides about twice a second whether the magnet beside it may pull, and the physics update tests
 * about ten times a second whether the player is in reach and short of rounds. Both ask for the
 * player's distance before they ask playerWeapons, so its manager is not consulted while there is
 * no player. A pickup ends by switching its object off, not by destroying it.
 */
#include "player/pickups/ammoPickup.h"

#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/pickups/pickupMotion.h"
#include "player/weapons/playerWeapons.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<ammoPickup> registered;

constexpr float fullnessInterval = 0.5f;
constexpr float fullnessRange = 30;
constexpr float reachInterval = 0.1f;
constexpr float pickupReach = 2;
constexpr float noticeTime = 1;

} // namespace

void ammoPickup::describe(Type<ammoPickup>& type)
{
    type.field("pickupPref", &ammoPickup::pickupPref)
        .field("unlockPref", &ammoPickup::unlockPref)
        .field("notification", &ammoPickup::notification)
        .field("amount", &ammoPickup::amount)
        .field("breakParticle", &ammoPickup::breakParticle)
        .field("notificationDir", &ammoPickup::notificationDir)
        .field("pickupSoundName", &ammoPickup::pickupSoundName);
}

void ammoPickup::onStart()
{
    // An empty key means no lock. The first magnet decision is made here, or else it would wait
    // for the half-second timer.
    if (!unlockPref.empty() && saveManager::GetInt(unlockPref) == 0)
        object().setActive(false);
    else
        updateMagnet();
}

void ammoPickup::update()
{
    checkCounter += Time::delta();
    if (checkCounter > fullnessInterval) {
        checkCounter = 0;
        updateMagnet();
    }
}

void ammoPickup::physicsUpdate()
{
    counter += Time::delta();
    if (counter < reachInterval)
        return;
    counter = 0;
    if (isPlayerWithin(pickupReach) && !isFull())
        pickUp();
}

bool ammoPickup::isPlayerWithin(float reach) const
{
    return playerControls::player && distance(playerControls::player->position(), object().position()) < reach;
}

bool ammoPickup::isFull() const
{
    return playerWeapons::manager()->isAmmoFull(pickupPref);
}

void ammoPickup::updateMagnet()
{
    // Beyond 30 units the magnet keeps its last state. Nearer, full ammunition turns it off, so
    // that the pickup does not trail a player who cannot take it.
    if (const Ref<magneticPickup> magnet = get<magneticPickup>(); magnet && isPlayerWithin(fullnessRange))
        magnet->setEnabled(!isFull());
}

void ammoPickup::pickUp()
{
    if (sfxManager::sfx())
        sfxManager::sfx()->PlaySingleSoundName(pickupSoundName);
    // The new total must be saved before the weapons are told, because they are given the key and
    // not the amount: 12 rounds and an amount of 5 are stored as 17.
    saveManager::SetInt(pickupPref, saveManager::GetInt(pickupPref) + amount);
    playerWeapons::manager()->updateWeaponQuantity(pickupPref);
    if (notificationManager::notify())
        notificationManager::notify()->showNotification(notification, noticeTime, nullptr, notificationDir);
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    object().setActive(false);
}
