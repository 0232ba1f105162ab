#pragma once

#include "economy/scanning/scanInfo.h"
#include "economy/upgrades/ResourceNeeds.h"

class chamberUI;

// The page of the conversion chamber that turns a rare scan and two resources into a suit upgrade.
class chamberUpgrade : public Component, public ResourceNeeds {
public:
    struct suitUpgrades {
        std::string upgradeName = "Cold Resistance";
        std::string description;
        // The data type of the rare scan that it takes.
        std::string attributeType = "Cold Resistance";
        std::string resource1Name = "Xenite";
        int resource1Quantity = 10;
        std::string resource2Name = "Crylogen";
        int resource2Quantity = 10;
        std::string playerPref = "coldResistance";
        // The save key of an upgrade that must be owned first. May be empty.
        std::string requiredUpgrade = "Extreme Cold Resistance";

        bool isOwned() const;
        bool isAvailable() const;
        Needs needs() const { return {{{resource1Name, resource1Quantity}, {resource2Name, resource2Quantity}}}; }

        static void describe(Type<suitUpgrades>& type);
    };

    struct attributeIcon {
        Ref<Image> iconImage;
        Ref<Text> label;
        // Null while it offers nothing.
        const suitUpgrades* upgrade = nullptr;

        static void describe(Type<attributeIcon>& type);
    };

    struct chamberIcon {
        std::string attributeType;
        Asset<Texture> icon;

        static void describe(Type<chamberIcon>& type);
    };

    static inline Event<> Event_LifeformDetectionUpgrade;

    Ref<chamberUI> cUI;
    Ref<Text> typeTitle;
    Ref<Text> upgradeTitle;
    Ref<Text> upgradeDesc;
    std::vector<attributeIcon> upgradeIcons;
    Ref<SceneObject> activateButton;
    Ref<Text> available;
    Ref<Text> haveEnough;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    std::vector<chamberIcon> attributeIcons;
    std::vector<suitUpgrades> visorUpgrades;
    std::vector<suitUpgrades> armorUpgrades;
    std::vector<suitUpgrades> bootsUpgrades;
    Asset<AudioClip> upgradeSound;

    // 0 visor, 1 armor, 2 boots. Any other number changes nothing.
    void setType(int num);
    void updateAttributes();
    void pressedLeftArrow() { turnPage(-1); }
    void pressedRightArrow() { turnPage(1); }
    void clickedAttribute(int num);
    void clickedUpgrade();
    static void checkUpgrades();

    static void describe(Type<chamberUpgrade>& type);

private:
    void onEnable() override { updateAttributes(); }
    void update() override { easeAmountBars(); }

    const std::vector<suitUpgrades>& currentUpgrades() const;
    // Null when the player has none that fits.
    const scanInfo* scanFor(const suitUpgrades& upgrade) const;
    std::vector<const suitUpgrades*> buyable() const;
    bool hasPage(int page) const;
    void turnPage(int step);
    void updateAttributeImages();
    void updateArrows();
    void clearSelection();
    void pay(const suitUpgrades& upgrade);
    void reportAchievements() const;

    int kind = 0;
    // The rare scans that fit an available upgrade of that kind, each once.
    std::vector<scanInfo> scans;
    int attributePage = 0;
    // May be null.
    const suitUpgrades* selected = nullptr;
};
