// What the player holds instead of a gun, and the companion.

#include "player/carrying/carryObject.h"
#include "player/carrying/pickupButton.h"
#include "player/health/playerHealth.h"
#include "player/temporary/temporaryWeapon.h"
#include "player/weapons/playerWeapons.h"

static void hidePickupButton()
{
    if (pickupButton::button)
        pickupButton::button->setButtonState(false, "", nullptr);
}

void playerWeapons::setTemporaryWeapon(Ref<temporaryWeapon> tw)
{
    mobileButtonUp();
    tWeapon = tw;
    usingTempWeapon = true;
    holsterWeapon();
}

void playerWeapons::dropTempWeapon()
{
    if (!usingTempWeapon)
        return;
    releaseTempWeapon();
    // The gun comes back with empty hands: a press draws only a gun that idleness put away, so nothing but a switch
    // would bring this one up again.
    if (!get<playerHealth>()->m_Dying)
        unholsterWeapon();
}

void playerWeapons::droppedTemporaryWeapon()
{
    forgetTempWeapon();
    unholsterWeapon();
}

void playerWeapons::releaseTempWeapon()
{
    if (tWeapon)
        tWeapon->detachFromPlayer();
    if (usingTempWeapon)
        forgetTempWeapon();
}

void playerWeapons::forgetTempWeapon()
{
    tWeapon = nullptr;
    usingTempWeapon = false;
    hidePickupButton();
}

void playerWeapons::setCarryingObject(Ref<SceneObject> other)
{
    if (!carryingObject)
        carryingObject = other;
}

void playerWeapons::dropCarryingObject()
{
    if (carryingObject)
        start(releaseCarried("detachFromPlayer"));
}

void playerWeapons::forceDropCarryingObject()
{
    if (carryingObject)
        start(releaseCarried("forceDrop"));
}

Routine playerWeapons::releaseCarried(std::string message)
{
    co_await endOfFrame();
    if (carryingObject) {
        carryingObject->broadcast(message);
        // What may not be put down here is still in her hands.
        if (const Ref<carryObject> carried = carryingObject->get<carryObject>(); carried && carried->playerHolding)
            co_return;
    }
    carryingObject = nullptr;
    hidePickupButton();
}

void playerWeapons::spawnVezezid()
{
    if (activeVezezid || !vezezidTemplate)
        return;
    const Quat heading = Quat::euler(0, object().eulerAngles().y, 0);
    activeVezezid = instantiate(*vezezidTemplate, object().position() + object().forward(), heading);
}

void playerWeapons::removeVezezid()
{
    if (activeVezezid)
        activeVezezid->destroy();
}
