/*
 * Passes a press of the weapon button on to pWeapons, and shows the current weapon's picture on
 * it. The picture changes only when updateImage or updateButtonImage is called.
 */
#include "player/weapons/gunSwitch.h"

#include "engine/widgets/Graphic.h"
#include "player/weapons/playerWeapons.h"

static const Registered<gunSwitch> registered;

void gunSwitch::describe(Type<gunSwitch>& type)
{
    type.field("pWeapons", &gunSwitch::pWeapons)
        .message("switchWeapon", &gunSwitch::switchWeapon)
        .message("updateImage", &gunSwitch::updateImage);
}

void gunSwitch::switchWeapon()
{
    pWeapons->switchWeapon();
}

void gunSwitch::updateImage()
{
    updateButtonImage(pWeapons->getCurrentWeaponImage());
}

void gunSwitch::updateButtonImage(const Asset<Texture>& img)
{
    // An object without an Image is left alone.
    if (const Ref<Image> buttonImage = get<Image>())
        buttonImage->sprite = img;
}
