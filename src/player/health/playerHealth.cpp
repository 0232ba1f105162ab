/*
 * Keeps the player's health between 0 and a total read from the save. A hit passes through gotHit,
 * forceHit and takeHit, which closes canHurt until endCooldown opens it half a second later. A hit
 * that reaches 0 calls doDeath, which frees the player from what she was doing and starts the
 * routine that loads the death scene. Update regenerates health after a quiet spell.
 */
#include "player/health/playerHealth.h"

#include "economy/scanning/playerScanner.h"
#include "engine/audio/AudioClip.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/ControllerVibrationHelper.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/fades/faderManager.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<playerHealth> registered;

constexpr float baseHealth = 10;
constexpr float healthPerBracelet = 1.5f;
constexpr float reducedDamage = 0.75f;
constexpr float regenAmount = 0.5f;

// In seconds.
constexpr float hurtCooldown = 0.5f;
constexpr float hurtShake = 0.25f;
constexpr float regenDelay = 10;
constexpr float regenInterval = 1;
constexpr float deathDelay = 2;

} // namespace

void playerHealth::describe(Type<playerHealth>& type)
{
    type.field("health", &playerHealth::health)
        .field("hurtSound", &playerHealth::hurtSound)
        .field("deathSound", &playerHealth::deathSound)
        .state("healthTotal", &playerHealth::healthTotal)
        .state("m_Dying", &playerHealth::m_Dying)
        .message("gotHit", &playerHealth::gotHit)
        .message("forceHit", &playerHealth::forceHit)
        .message("gotHealth", &playerHealth::gotHealth)
        .message("canGetHurt", &playerHealth::canGetHurt)
        .message("ExternalResetHurt", &playerHealth::ExternalResetHurt)
        .message("doDeath", &playerHealth::doDeath);
}

void playerHealth::onEnable()
{
    readHealthTotal();
    // Health of exactly 0 marks a player who died, and she comes back full. Any other value is
    // kept.
    if (health == 0)
        health = healthTotal;
    m_Dying = false;
    // A HUD that is shown along with the player may not be ready yet; the next update tells it.
    ui = nullptr;
}

// Hiding the player ends the routine that would have ended the cooldown.
void playerHealth::onDisable()
{
    canHurt = true;
}

void playerHealth::update()
{
    // Also catches a HUD that has been replaced, which has not been told the health yet.
    if (ui != uiManager::manager)
        showHealth();
    // After 10 quiet seconds, 0.5 comes back roughly each second: going from 12 to a total of 13
    // takes two steps.
    if (hurtCounter < regenDelay) {
        hurtCounter += Time::delta();
    } else if (health < healthTotal) {
        regenCounter += Time::delta();
        if (regenCounter > regenInterval) {
            gotHealth(regenAmount);
            regenCounter = 0;
        }
    }
}

void playerHealth::readHealthTotal()
{
    // Two bracelets give 10 + 1.5 * 2 = 13.
    healthTotal = baseHealth + healthPerBracelet * static_cast<float>(saveManager::GetInt("trinketBracelet"));
}

void playerHealth::showHealth()
{
    ui = uiManager::manager;
    if (ui)
        ui->updateHealth(health);
}

void playerHealth::gotHit(float amount)
{
    if (!invincible)
        forceHit(amount);
}

void playerHealth::forceHit(float amount)
{
    if (get<playerControls>()->quelliumForm)
        return;
    // Reset even when the cooldown then blocks the damage, so staying in a hazard holds
    // regeneration off.
    hurtCounter = regenCounter = 0;
    // With the reduction, a hit of 4 costs 3.
    if (health > 0 && canHurt)
        takeHit(saveManager::GetInt("damageReduction") > 0 ? amount * reducedDamage : amount);
}

void playerHealth::takeHit(float amount)
{
    readHealthTotal();
    object().broadcast("doCameraShake", hurtShake);
    canHurt = false;
    // Stopping at exactly 0 is what lets the comparisons with 0 here and in onEnable work.
    health = std::max(health - amount, 0.f);
    get<playerControls>()->doSound(health == 0 ? deathSound : hurtSound);
    if (health == 0)
        doDeath();
    showHealth();
    ControllerVibrationHelper::DoVibration(VIBRATION_STRENGTH_HIT, VIBRATION_LENGTH_HIT);
    start(endCooldown());
}

void playerHealth::gotHealth(float amount)
{
    // The dead stay at 0, which is what refills them on their return.
    if (m_Dying)
        return;
    readHealthTotal();
    health = std::min(health + amount, healthTotal);
    showHealth();
}

void playerHealth::ExternalResetHurt()
{
    // Does not close canHurt itself; it only makes sure that it is open half a second from now.
    start(endCooldown());
}

Routine playerHealth::endCooldown()
{
    co_await seconds(hurtCooldown);
    canHurt = true;
}

void playerHealth::doDeath()
{
    // Lets death run once until onEnable clears the flag, however many calls arrive.
    if (std::exchange(m_Dying, true))
        return;
    // Needed when the doDeath message comes without a hit; onEnable would otherwise not refill
    // her.
    health = 0;
    playerControls& controls = *get<playerControls>();
    controls.detach();
    controls.usingGravity = true;
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->closeAllDialogue();
    controls.ForceQuelliumModeOff();
    get<playerWeapons>()->forceDropCarryingObject();
    get<playerWeapons>()->dropTempWeapon();
    object().broadcast("playerCanMove", false);
    if (const auto scanner = object().getBelow<playerScanner>(Search::all))
        scanner->playerDied();
    start(leaveForDeathScene());
}

Routine playerHealth::leaveForDeathScene()
{
    if (faderManager::fader)
        faderManager::fader->doFadeOut();
    // The fade plays during this wait, before the scene changes.
    co_await seconds(deathDelay);
    get<playerControls>()->detach();
    Scenes::load("death");
}
