#pragma once

#include "economy/inventory/UpgradeLine.h"

// The page of the inventory that shows the ship's parts and their upgrades. Nothing is bought here.
class shipUIManager : public Component {
public:
    using upgrade = UpgradeLine;

    struct category {
        std::string name;
        std::string description;
        Ref<SceneObject> panelModel;
        Ref<SceneObject> button;
        // The button's underline.
        Ref<SceneObject> line;
        std::vector<upgrade> upgrades;
        // The underline's full width.
        float lineScale = 1;

        static void describe(Type<category>& type);
    };

    std::vector<category> categories;
    Ref<Text> panelTitle;
    Ref<Text> description;
    std::vector<Ref<Text>> upgradeSlots;

    void pressedCategory(int num, bool useSound);
    void pressedButton(int num) { pressedCategory(num, true); }

    static void describe(Type<shipUIManager>& type);

private:
    void onEnable() override { pressedCategory(0, false); }
    void onStart() override;
    void update() override;

    int shown = 0;
};
