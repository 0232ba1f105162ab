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
    // The parts' texts before any were written for them. The screen shows those of `categories`.
    std::string targetingTitle = "Visor";
    std::string targetingDescription = "Keeps the air in and the death out. Also equipped with basic life support "
                                       "visualization systems and enemy auto-targeting software.";
    std::string shieldTitle = "Shield Lvl 1";
    std::string shieldDescription = "Everyone wants to keep their limbs. Shields do just that. If your shield goes "
                                    "down, you go down with it.";
    std::string speedTitle = "Speed Lvl 1";
    std::string speedDescription = "Sometimes you need to run. Sometimes you need to run FAST. This suit is packed "
                                   "with synthetic muscle fibers that track and coordinate with your natural "
                                   "movements.";
    std::string agilityTitle = "Agility Lvl 1";
    std::string agilityDescription = "A planets gravity just isn't enough. Let these boots do the work for you by "
                                     "delivering a small explosive thrust into the ground to aid your jump. Reach for "
                                     "the stars!";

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
