#pragma once

#include "economy/shops/WeaponShopUI.h"

// An attendant behind a counter. A player who steps up to it is held, turned to face the attendant, and shown a menu.
class Kiosk : public Component {
public:
    Ref<SceneObject> lookTarget;
    float lookSpeed = 4;
    // The attendant's. May be none.
    Ref<Animator> anim;
    std::string animParameter = "talk";

    void activateShop();
    // Does nothing unless this kiosk holds the player.
    void deactivateShop();

    static void describe(Type<Kiosk>& type);

protected:
    virtual void holdPlayer(bool held);
    virtual void turnPlayer(float share);

private:
    void onTriggerEnter(Collider& other) override;
    void onDisable() override;
    void update() override;

    virtual void openMenu() = 0;
    virtual void closeMenu() = 0;

    Routine greet();
    Routine openSoon();
    Routine closeSoon();

    // The player, while the kiosk is in use.
    Ref<SceneObject> playerTarget;
    RoutineHandle opening;
};

// The kiosk that opens the weapon shop. It also takes the player's aim and puts her weapon away.
class weaponShopManager : public Kiosk {
public:
    WeaponShopUI::shopTypes shopType = WeaponShopUI::shopTypes::weapons;

    static void describe(Type<weaponShopManager>& type);

private:
    void holdPlayer(bool held) override;
    void turnPlayer(float share) override;
    void openMenu() override { WeaponShopUI::ui->openUpgradeMenu(object(), shopType); }
    void closeMenu() override { WeaponShopUI::ui->closeUpgradeMenu(); }
};

// The kiosk that opens the trader's menu.
class resourceShopManager : public Kiosk {
public:
    static void describe(Type<resourceShopManager>& type) { type.base<Kiosk>(); }

private:
    void openMenu() override;
    void closeMenu() override;
};
