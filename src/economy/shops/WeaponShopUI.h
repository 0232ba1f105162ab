#pragma once

#include "game.h"

// The weapon kiosk's menu.
class WeaponShopUI : public Component {
public:
    static inline Ref<WeaponShopUI> ui;

    bool usingShop = false;
};
