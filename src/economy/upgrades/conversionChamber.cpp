/*
 * Carries one visit to the booth from the trigger contact to the player's return. Stepping in
 * hides the player object, turns on the inside camera and model, and opens the menu through
 * chamberUI after a delay. The timed stages are routines that change something, wait, and go on.
 * chamberOpen marks the visit from entry until resetChamber or onDisable ends it, while the
 * vehicle flag and the HUD are shared with the rest of the game and are given back when the visit
 * ends.
 */
#include "economy/upgrades/conversionChamber.h"

#include "economy/upgrades/chamberUI.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "player/weapons/playerWeapons.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<conversionChamber> registered;

constexpr Vec3 cameraStart{-2.5f, 0.6f, 0};
constexpr Vec3 cameraRest{-2.5f, 0, 0};
constexpr float cameraEasing = 0.5f;
constexpr Vec3 turnToDoor{0, -90, 0};

// Seconds.
constexpr float warmUpTime = 2;
constexpr float openingTime = 3;
constexpr float fittingTime = 4;
constexpr float closingTime = 1.5f;
constexpr float settlingTime = 0.5f;

void showHud(bool shown)
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(shown);
}

} // namespace

void conversionChamber::describe(Type<conversionChamber>& type)
{
    using T = conversionChamber;
    type.field("playerModel", &T::playerModel)
        .field("cam", &T::cam)
        .state("chamberOpen", &T::chamberOpen)
        .message("deactivateChamber", &T::deactivateChamber);
}

void conversionChamber::onStart()
{
    playerModel->setActive(false);
    anim = get<Animator>();
    start(allowUse());
}

// The scene may end with the player inside.
void conversionChamber::onDisable()
{
    // The exchange clears the flag and tells whether a visit was under way, so disabling an empty
    // booth leaves the shared vehicle flag and the HUD alone.
    if (!std::exchange(chamberOpen, false))
        return;
    playerControls::m_bInsideVehicle = false;
    showHud(true);
}

Routine conversionChamber::allowUse()
{
    co_await seconds(warmUpTime);
    canUse = true;
}

void conversionChamber::onTriggerEnter(Collider& other)
{
    if (!chamberOpen && canUse && other.object().hasTag("Player"))
        activateChamber(other.object());
}

void conversionChamber::update()
{
    // Each frame covers a share of the way that is left, so the camera slows as it settles: a
    // frame of 0.02 s takes 0.01 of it, which is 0.006 of the first 0.6 in height.
    if (chamberOpen)
        cam->setLocalPosition(lerp(cam->localPosition(), cameraRest, Time::delta() * cameraEasing));
}

void conversionChamber::activateChamber(Ref<SceneObject> player)
{
    // Tested before anything changes, so that turning the player away leaves nothing to undo.
    if (playerControls::ofPlayer().inVehicle)
        return;
    targetPlayer = player;
    openChamber();
    player->setActive(false);
    showHud(false);
    showInside(true);
    chamberOpen = true;
    cam->setLocalPosition(cameraStart);
    start(openMenuAfter(openingTime));
}

void conversionChamber::openChamber()
{
    anim->setBool("open", true);
    playerControls::m_bInsideVehicle = true;
}

void conversionChamber::closeChamber()
{
    anim->setBool("open", false);
}

void conversionChamber::setUpgradeAnimation(bool state)
{
    anim->setBool("upgrading", state);
}

void conversionChamber::showInside(bool shown)
{
    cam->setActive(shown);
    playerModel->setActive(shown);
}

Routine conversionChamber::openMenuAfter(float delay)
{
    co_await seconds(delay);
    chamberUI::ui->activateChamber(object());
}

// The visit goes on afterwards: the menu returns 4.5 seconds after the start, 4 for the fitting
// and 0.5 to settle.
Routine conversionChamber::fitUpgrade()
{
    setUpgradeAnimation(true);
    co_await seconds(fittingTime);
    setUpgradeAnimation(false);
    co_await openMenuAfter(settlingTime);
}

Routine conversionChamber::resetChamber()
{
    // The inside view stays on for the 1.5 seconds in which the door closes, and only then gives
    // way to the player.
    closeChamber();
    co_await seconds(closingTime);
    showInside(false);
    if (targetPlayer)
        returnPlayer();
    // The player is back already, but chamberOpen still holds, so touching the trigger in this
    // half second starts no second visit.
    co_await seconds(settlingTime);
    chamberOpen = playerControls::m_bInsideVehicle = false;
}

void conversionChamber::returnPlayer()
{
    // The turn is added to the booth's own heading, so a booth at a yaw of 30 degrees leaves her
    // at -60.
    targetPlayer->setEulerAngles(object().eulerAngles() + turnToDoor);
    targetPlayer->setActive(true);
    // Only now: no message reaches a hidden player.
    targetPlayer->broadcast("updateUpgrade");
    playerWeapons::manager()->refreshCurrentWeapon();
    targetPlayer->get<playerHealth>()->ExternalResetHurt();
    showHud(true);
}
