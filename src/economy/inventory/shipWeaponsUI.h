#pragma once

#include "economy/inventory/UpgradeLine.h"

// The page of the inventory that lists the guns the ship has, and their upgrades.
class shipWeaponsUI : public Component {
public:
    using upgrade = UpgradeLine;

    struct category {
        std::string name;
        std::string shortDescription;
        std::string longDescription;
        Ref<Text> titleText;
        Ref<Text> descriptionText;
        Ref<Image> icon;
        Ref<SceneObject> button;
        Ref<SceneObject> panelModel;
        std::vector<upgrade> upgrades;
        // Empty: always owned.
        std::string unlockPref;

        bool isOwned() const;
        static void describe(Type<category>& type);
    };

    std::vector<category> categories;
    Ref<Text> description;
    std::vector<Ref<Text>> upgradeSlots;

    // A gun that is not owned leaves the page as it is.
    void updatePanel(int num, bool useSound);
    void pressedButton(int num) { updatePanel(num, true); }

    static void describe(Type<shipWeaponsUI>& type);

private:
    // The inventory outlives the shops in which guns and upgrades are bought, so every opening reads them again.
    void onEnable() override { updatePanel(shown, false); }

    int shown = 0;
};
