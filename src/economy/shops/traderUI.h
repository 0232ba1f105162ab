#pragma once

#include "game.h"

class hostileManager;
class repairRefuel;

// The menu of a trade ship or a resource kiosk: buying and selling, and on the star map also repairs and fuel.
class traderUI : public Component {
public:
    // The first one enabled.
    static inline Ref<traderUI> ui;
    static inline bool usingMenu = false;

    Ref<Text> refuelCostText;
    Ref<Text> repairCostText;
    Ref<SceneObject> bg;
    Ref<SceneObject> choosePage;
    Ref<SceneObject> title;
    Ref<SceneObject> close;
    Ref<SceneObject> sell;
    Ref<SceneObject> buy;
    std::vector<Ref<SceneObject>> starmapObjects;
    // The encounter that ends with the trade. None at a kiosk.
    Ref<hostileManager> hManager;
    Ref<repairRefuel> rr;

    // For the resource kiosk on that object.
    void openShop(Ref<SceneObject> tgt);
    void openChooseMenu();
    void openBuyMenu() { showPage(buy); }
    void openSellMenu();
    // `doLoad` also ends the encounter.
    void closeTradingMenu(bool doLoad);
    void setStarmapButtonState(bool state);

    static void describe(Type<traderUI>& type);

private:
    void onEnable() override;
    void onStart() override { closeTradingMenu(false); }
    void onDisable() override;
    void update() override;

    // None closes the menu.
    void showPage(Ref<SceneObject> page);
    Routine goBack();

    Ref<SceneObject> targetShop;
};
