/*
 * Prints the ammunition count saved under a key, and turns a barrel a little each frame. The text
 * is not polled: it is read at the start and on updateQuantity, so code that changes the count
 * must send that message.
 */
#include "player/weapons/gunDisplays.h"

#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"

static const Registered<gunQuantity, bombWeapon, muzzleSpin> registered;

void gunQuantity::describe(Type<gunQuantity>& type)
{
    type.field("quantityText", &gunQuantity::quantityText)
        .field("playerPref", &gunQuantity::playerPref)
        .message("updateQuantity", &gunQuantity::updateQuantity);
}

void gunQuantity::updateQuantity()
{
    quantityText->text = std::to_string(saveManager::GetInt(playerPref));
}

void bombWeapon::describe(Type<bombWeapon>& type)
{
    type.base<gunQuantity>();
}

void muzzleSpin::describe(Type<muzzleSpin>& type)
{
    type.field("speed", &muzzleSpin::speed);
}

void muzzleSpin::update()
{
    // Wrapped so that the angle stays small: 350 plus 20 gives 10.
    angle = repeat(angle + Time::delta() * speed, 360);
    object().setLocalEulerAngles(object().localEulerAngles().withZ(angle));
}
