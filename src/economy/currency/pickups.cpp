/*
 * Gives chunks or a resource to a player who comes within reach. physicsUpdate measures the
 * distance at intervals; on a hit checkPlayer sets the flag, lets the subclass's collect hand out
 * the reward, and switches the object off. Chunks go into the shared counter, which chunksManager
 * stores, while resources go through the resources page or, without it, straight into the save.
 */
#include "economy/currency/pickups.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<chunkPickup, resourcePickup> registered;

constexpr float checkInterval = 0.1f;
constexpr float reach = 2;
constexpr int eightBallBonus = 10;

void announce(const std::string& text, float secondsShown, const std::string& sound)
{
    if (const auto bar = notificationManager::notify())
        bar->showNotification(text, secondsShown, nullptr, false);
    if (const auto sfx = sfxManager::sfx())
        sfx->PlaySingleSoundName(sound);
}

} // namespace

void proximityPickup::physicsUpdate()
{
    counter += Time::delta();
    if (pickedUp || counter < checkInterval)
        return;
    // Restarts from zero, so checks are at least checkInterval apart; time beyond it is not
    // carried over.
    counter = 0;
    checkPlayer();
}

void proximityPickup::checkPlayer()
{
    if (!playerControls::player || distance(object().position(), playerControls::player->position()) >= reach)
        return;
    // The flag stays set after the object is switched off, so switching it on again yields no
    // second reward.
    pickedUp = true;
    collect();
    object().setActive(false);
}

void chunkPickup::describe(Type<chunkPickup>& type)
{
    type.field("rangeMin", &chunkPickup::rangeMin)
        .field("rangeMax", &chunkPickup::rangeMax)
        .field("breakParticle", &chunkPickup::breakParticle);
}

void chunkPickup::onStart()
{
    // The bonus shifts both ends: 5 to 20 becomes 15 to 30.
    if (saveManager::Debug_HasValidUser() && saveManager::GetInt("trinketEightBall") >= 1) {
        rangeMin += eightBallBonus;
        rangeMax += eightBallBonus;
    }
}

void chunkPickup::collect()
{
    // Random::range leaves out its upper end, hence the + 1: without it a rangeMax of 20 would
    // give 19 at most.
    const int amount = Random::range(rangeMin, rangeMax + 1);
    chunksManager::chunks += amount;
    announce(fmt::format("+{} Chunks", amount), 2, "chunks");
    if (breakParticle)
        instantiate(*breakParticle, object().position());
}

void resourcePickup::describe(Type<resourcePickup>& type)
{
    type.field("resourceName", &resourcePickup::resourceName)
        .field("quantity", &resourcePickup::quantity)
        .field("pickupSoundName", &resourcePickup::pickupSoundName)
        .field("pickupParticle", &resourcePickup::pickupParticle)
        .message("setResourceAmount", &resourcePickup::setResourceAmount);
}

void resourcePickup::setResourceAmount(int q)
{
    Log::info("QUANTITY SET TO: {}", q);
    quantity = q;
}

void resourcePickup::collect()
{
    if (pickupParticle)
        instantiate(*pickupParticle, object().position());
    if (resourcesPage::resource) {
        resourcesPage::resource->addResource(resourceName, quantity);
    } else {
        Log::warning("resources page not active!");
        // An entry without a playerPref uses this same key, so the page shows the amount when it
        // next reads the save.
        const std::string key = resourcesPage::keyOf(resourceName);
        saveManager::SetInt(key, saveManager::GetInt(key) + quantity);
    }
    announce(fmt::format("+{} {}", quantity, resourceName), 1, pickupSoundName);
}
