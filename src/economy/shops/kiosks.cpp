/*
 * Carries a visit to a counter from the player's step into the trigger to the release.
 * activateShop holds the player, starts the greeting and opens the menu after a delay, while
 * update keeps turning the player to the attendant. deactivateShop ends the visit and starts the
 * routine that closes the menu. A set playerTarget marks a visit in progress, and the derived
 * kiosks supply the menu and any further holds.
 */
#include "economy/shops/kiosks.h"

#include "economy/shops/ShopInput.h"
#include "economy/shops/traderUI.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "ui/input/mouseManager.h"

namespace {

const Registered<weaponShopManager, resourceShopManager> registered;

constexpr float greetingTime = 2;
constexpr float menuDelay = 1;

} // namespace

void Kiosk::describe(Type<Kiosk>& type)
{
    type.field("lookTarget", &Kiosk::lookTarget)
        .field("lookSpeed", &Kiosk::lookSpeed)
        .field("anim", &Kiosk::anim)
        .field("animParameter", &Kiosk::animParameter)
        .message("activateShop", &Kiosk::activateShop)
        .message("deactivateShop", &Kiosk::deactivateShop);
}

void Kiosk::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        activateShop();
}

// The player outlives the scene, and must not leave it held.
void Kiosk::onDisable()
{
    if (std::exchange(playerTarget, nullptr))
        holdPlayer(false);
}

void Kiosk::update()
{
    if (!playerTarget)
        return;
    // The share grows with the frame time: at a lookSpeed of 4, a frame of 0.02 seconds covers
    // 0.08 of the way.
    turnPlayer(Time::delta() * lookSpeed);
    // Escape leaves the counter from any page of its menu, which steps back only on its own Cancel.
    if (ShopInput::escaped(*this))
        deactivateShop();
}

void Kiosk::activateShop()
{
    if (playerControls::ofPlayer().inVehicle)
        return;
    if (anim)
        start(greet());
    playerTarget = playerControls::player;
    holdPlayer(true);
    // Activating again restarts the delay, so two openings are not left pending at once.
    opening.stop();
    opening = start(openSoon());
}

void Kiosk::deactivateShop()
{
    if (!playerTarget)
        return;
    // Leaving before menuDelay has passed must cancel the opening, or the menu would appear after
    // the player was let go.
    opening.stop();
    start(closeSoon());
    holdPlayer(false);
    std::exchange(playerTarget, nullptr)->broadcast("updateUpgrade");
}

void Kiosk::holdPlayer(bool held)
{
    playerControls& controls = playerControls::ofPlayer();
    controls.playerCanMove(!held);
    controls.setGravityState(!held);
    mouseManager::setNeedsPointer(*this, held);
}

void Kiosk::turnPlayer(float share)
{
    const Vec3 place = playerTarget->position();
    const Vec3 attendant = lookTarget->position();
    // The point looked at moves from just ahead of the player towards the attendant. Its far end
    // takes the player's own height, so an attendant who stands higher or lower does not tilt the
    // player.
    playerTarget->lookAt(lerp(place + playerTarget->forward(), Vec3{attendant.x, place.y, attendant.z}, share));
}

Routine Kiosk::greet()
{
    anim->setBool(animParameter, true);
    co_await seconds(greetingTime);
    anim->setBool(animParameter, false);
}

Routine Kiosk::openSoon()
{
    co_await seconds(menuDelay);
    openMenu();
}

Routine Kiosk::closeSoon()
{
    co_await seconds(0);
    closeMenu();
}

void weaponShopManager::describe(Type<weaponShopManager>& type)
{
    type.base<Kiosk>().field("shopType", &weaponShopManager::shopType);
}

void weaponShopManager::holdPlayer(bool held)
{
    // Works both ways: true also stops aiming, pauses the weapons and holsters, and false undoes
    // each of these.
    Kiosk::holdPlayer(held);
    playerControls::ofPlayer().playerCanAim(!held);
    playerWeapons& weapons = *playerWeapons::manager();
    weapons.setPause(held);
    held ? weapons.holsterWeapon() : weapons.unholsterWeapon();
}

void weaponShopManager::turnPlayer(float share)
{
    Kiosk::turnPlayer(share);
    SceneObject& camera = *playerControls::ofPlayer().cam;
    // The base turn moves only the player, so the camera's own local rotation is eased back to
    // none by the same share.
    camera.setLocalRotation(slerp(camera.localRotation(), Quat{}, share));
}

void resourceShopManager::openMenu()
{
    traderUI::ui->openShop(object());
}

void resourceShopManager::closeMenu()
{
    traderUI::ui->closeTradingMenu(false);
}
