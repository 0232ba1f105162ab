#pragma once

#include "game.h"

// The weapon kiosk's menu: upgrades, ammunition and the sale of resources, or else resources to buy and sell.
class WeaponShopUI : public Component {
public:
    enum class shopTypes { weapons, resources };

    // The first one to start.
    static inline Ref<WeaponShopUI> ui;

    Ref<SceneObject> choosePage;
    Ref<SceneObject> upgradePage;
    Ref<SceneObject> sellPage;
    Ref<SceneObject> buyPage;
    Ref<SceneObject> bg;
    Ref<SceneObject> closeTab;
    Ref<SceneObject> titleTab;
    Ref<SceneObject> upgradeButton;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> buyAmmoButton;
    Ref<Text> ammoCostText;
    Ref<Text> title;
    Ref<Text> description;

    bool usingShop = false;

    // For the weapon kiosk on that object.
    void openUpgradeMenu(Ref<SceneObject> tgt, shopTypes type);
    void closeUpgradeMenu();
    void openChoosePage();
    void openWeaponPage() { openPage("weapon", upgradePage); }
    void openBuyPage() { openPage("buy", buyPage); }
    void openSellPage() { openPage("sell", sellPage); }
    void toggleWeaponPage(bool state) { upgradePage->setActive(state); }
    void toggleChoosePage(bool state) { choosePage->setActive(state); }
    void toggleSellPage(bool state) { sellPage->setActive(state); }
    void toggleBuyPage(bool state) { buyPage->setActive(state); }
    void closeButton();
    // True for weapons, false for resources.
    void setupWeaponChoose(bool state);
    void updateAmmoCost();
    void purchaseAmmo();

    static void describe(Type<WeaponShopUI>& type);

private:
    void onStart() override;
    void onDisable() override { setInUse(false); }
    void update() override;

    void openPage(const char* name, Ref<SceneObject> page);
    // None hides the menu.
    void showPage(Ref<SceneObject> page);
    void setInUse(bool used);

    Ref<SceneObject> targetShop;
    int ammoCost = 0;
    std::string activePage = "choose";
    shopTypes shopType = shopTypes::weapons;
};
