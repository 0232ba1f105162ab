#pragma once

#include "game.h"

class chamberUpgrade;
class conversionChamber;

// The conversion chamber's menu: a page to choose the visor, the armor or the boots, and a page with their upgrades.
class chamberUI : public Component {
public:
    // The first one to start.
    static inline Ref<chamberUI> ui;

    Ref<SceneObject> choosePage;
    Ref<SceneObject> upgradePage;
    Ref<SceneObject> title;
    Ref<SceneObject> close;
    Ref<SceneObject> bg;
    Ref<Text> uiTitle;
    Ref<chamberUpgrade> upgrade;
    Asset<AudioClip> chooseSound;

    // For the booth on that object.
    void activateChamber(Ref<SceneObject> chmbr);
    void openChoosePage();
    void openUpgradePage() { openPage("upgrade", upgradePage); }
    // -1 none, 0 visor, 1 armor, 2 boots.
    void selectedType(int num);
    void confirmSelection();
    // These two hand the player back to the booth: to let her out, or to fit what she has bought.
    void closeChamberUI(bool useSound);
    void upgradeThenLeave();

    static void describe(Type<chamberUI>& type);

private:
    void onStart() override;
    void update() override;

    void openPage(const char* name, Ref<SceneObject> page);
    // None hides the menu.
    void showPage(Ref<SceneObject> page);
    void hide();

    Ref<conversionChamber> targetChamber;
    bool kindChosen = false;
    // "choose", "upgrade", or empty while the menu is closed.
    std::string activePage;
};
