#pragma once

#include "game.h"

class repairRefuel;

// The menu of a station at which the ship has docked: repairs, ship upgrades and the sale of scans. It ends by leaving
// for the star map or by going aboard.
class shipUpgradeUI : public Component {
public:
    static inline Ref<shipUpgradeUI> ui;

    Ref<SceneObject> choosePage;
    Ref<SceneObject> upgradePage;
    Ref<SceneObject> sellPage;
    Ref<SceneObject> bg;
    Ref<SceneObject> closeTab;
    Ref<SceneObject> titleTab;
    Ref<SceneObject> fader;
    Ref<SceneObject> hullBar;
    Ref<SceneObject> fuelBar;
    // Activated when the menu first opens.
    Ref<SceneObject> scaler;
    Ref<Text> repairCost;
    Ref<Text> refuelCost;
    Ref<Text> shopTitle;
    Ref<repairRefuel> rr;

    // The menu's home.
    void openUpgradeMenu();
    void closeUpgradeMenu();
    void openUpgradePage();
    void openSellPage();
    void openChoosePage();
    void toggleChoosePage(bool state);
    void toggleUpgradeMenu(bool state) { upgradePage->setActive(state); }
    void toggleSellPage(bool state) { sellPage->setActive(state); }
    void closeButton();
    void closeScene() { leaveFor("starmap"); }
    void closeAndLand();

    static void describe(Type<shipUpgradeUI>& type);

private:
    void onStart() override;
    void update() override;

    void showPage(Ref<SceneObject> page);
    void showFrame(bool shown);
    Routine openSoon();
    void leaveFor(const std::string& scene);
    Routine fadeAndLoad(std::string scene);

    // "choose", "upgrade", "sell", or empty before the menu has opened.
    std::string activePage;
    bool leaving = false;
};
