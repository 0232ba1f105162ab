#pragma once

#include "game.h"

class panelAnimator;

// The suit screen: a tab for each part of the suit, with its model, its description and its upgrades, of which the
// owned ones are bright.
class suitManager : public Component {
public:
    struct suitUpgrades {
        std::string upgradeName;
        // The save key of its level.
        std::string upgradePref;

        static void describe(Type<suitUpgrades>& type);
    };

    struct suitCategory {
        std::string suitTitle;
        std::string description;
        Ref<SceneObject> model;
        std::vector<suitUpgrades> upgrades;

        static void describe(Type<suitCategory>& type);
    };

    // Tabs 0, 1 and 2 are targeting, shield and agility. The speed tab is never the large one, and may be none.
    Ref<Image> targetingButton, shieldButton, speedButton, agilityButton;
    Ref<Image> targetingLine, shieldLine, speedLine, agilityLine;
    std::vector<Ref<Text>> upgradeText;
    Ref<Text> upgradeTitle;
    Ref<Text> itemTitle;
    Ref<Text> itemDescription;
    // By tab number.
    std::vector<suitCategory> categories;
    Asset<AudioClip> clickSound;
    Ref<panelAnimator> pAnim;
    float tabLerpSpeed = 16;

    void updateButton(int num);
    Routine animatePanel();

    static void describe(Type<suitManager>& type);

private:
    // The page outlives purchases, so it reads them afresh each time it is shown.
    void onEnable() override { updateButton(currentButton); }
    void update() override;

    void markTab(int num);
    void listUpgrades(const std::vector<suitUpgrades>& upgrades);

    // The tab that is shown large.
    Ref<Image> targetButton;
    int currentButton = 0;
};

// A tab of the suit screen.
class suitButton : public Component {
public:
    int buttonNum = 0;
    Ref<suitManager> suitM;

    void pressedButton() { suitM->updateButton(buttonNum); }

    static void describe(Type<suitButton>& type);
};
