#pragma once

#include "economy/inventory/UpgradeLine.h"

// The page of the inventory that lists the player's weapons with their ammunition and upgrades, and equips one.
class weaponsPage : public Component {
public:
    using upgrade = UpgradeLine;

    struct weapon {
        std::string weaponName;
        // Its index among the player's weapons.
        int weaponId = 0;
        Ref<Text> weaponTitle;
        Ref<Text> quantityText;
        std::string description;
        Ref<SceneObject> model;
        // Below 1, its ammunition is unlimited.
        int quantityLimit = 0;
        // Empty: always owned.
        std::string unlockPref;
        std::string quantityPref;
        std::vector<upgrade> upgrades;
        Ref<Image> buttonIcon;

        bool isOwned() const;
        std::string ammunition() const;
        static void describe(Type<weapon>& type);
    };

    Ref<Text> panelDescription;
    Ref<Text> upgradeTitle;
    std::vector<Ref<Text>> upgrades;
    std::vector<weapon> weapons;
    Asset<AudioClip> clickSound;
    Ref<SceneObject> controllerEquipGrp;
    Ref<SceneObject> pcAndTouchEquipGrp;
    Ref<Text> controllerEquipText;
    Ref<Text> pcAndTouchEquipText;
    Ref<SceneObject> starmapBottomLine;

    // A weapon that is not owned cannot be selected.
    void updateButton(int num);
    void clickedEquip();

    static void describe(Type<weaponsPage>& type);

private:
    void onEnable() override;
    void update() override;

    void showEquipGroup();
    static void showRow(const weapon& row, bool selected);

    int currentNum = 0;
};

// Selects a row of the weapons page.
class weaponButton : public Component {
public:
    int buttonNum = 0;
    Ref<weaponsPage> weapP;

    void pressedButton() { weapP->updateButton(buttonNum); }

    static void describe(Type<weaponButton>& type);
};
