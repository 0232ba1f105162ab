#pragma once

#include "game.h"

// Something that can be bought level by level.
struct UpgradeOffer {
    // One value for each saved level.
    using Ladder = std::array<int, 5>;

    std::string upgradeName;
    std::string upgradeDescription;
    Asset<Texture> upgradeIcon;
    // The save key of its level.
    std::string upgradePref;
    // 0 is a single purchase without a numeral.
    int upgradeLimit = 0;
    int chunkCost = 0;

    int level() const;
    void raiseLevel() const;
    bool isOffered() const { return level() < std::max(upgradeLimit, 1); }
    // Of the level being bought, followed by a blank.
    std::string getNumeral() const;
    // "Damage II - Hits harder."
    std::string headline() const;
    static int rung(const Ladder& ladder, int level);

    template <class Offer>
    static Type<Offer>& describeOffer(Type<Offer>& type)
    {
        return type.field("upgradeName", &Offer::upgradeName)
            .field("upgradeDescription", &Offer::upgradeDescription)
            .field("upgradeIcon", &Offer::upgradeIcon)
            .field("upgradePref", &Offer::upgradePref)
            .field("upgradeLimit", &Offer::upgradeLimit)
            .field("chunkCost", &Offer::chunkCost);
    }
};

// What the weapon and ship upgrade pages share: leafing through the things that the player owns, and a row of slots
// with the upgrades of the shown one that are still for sale.
class UpgradePage : public Component {
public:
    struct slot {
        Ref<Image> upgradeSlot;
        Ref<Text> label;
        // Null while the slot is empty.
        const UpgradeOffer* curUpgrade = nullptr;

        static void describe(Type<slot>& type);
    };

    Ref<Text> available;
    std::vector<slot> upgradeSlots;
    Ref<Text> requiredTitle;
    Ref<Text> costText;
    Ref<SceneObject> upgradeButton;
    Ref<Button> leftArrowButton;
    Ref<Button> rightArrowButton;
    Ref<Button> backButton;

    void refreshPage();
    void selectedUpgrade(int num);
    void confirmUpgrade();
    void doLeftArrow() { turnPage(-1); }
    void doRightArrow() { turnPage(1); }

    static void describe(Type<UpgradePage>& type);

protected:
    // A weapon or a part of the ship.
    struct Item {
        std::string name;
        Ref<SceneObject> model;
        std::string unlockPref;
        std::vector<const UpgradeOffer*> upgrades;

        template <class Offer>
        Item(std::string title, Ref<SceneObject> shown, std::string key, const std::vector<Offer>& offers)
            : name(std::move(title)), model(shown), unlockPref(std::move(key))
        {
            for (const Offer& offer : offers)
                upgrades.push_back(&offer);
        }

        bool isOwned() const;
    };

    void update() override;
    virtual void clearInfo();
    // Shows the price, and says whether the player has the chunks.
    bool showCost(int cost);
    void withdrawConfirmation();

    Ref<Text> itemTitle;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;

private:
    void onEnable() override;

    virtual std::vector<Item> listItems() const = 0;
    // Shows what the next level takes, and says whether the player can pay for it.
    virtual bool showOffer(const UpgradeOffer& offer) = 0;
    virtual void buy(const UpgradeOffer& offer) = 0;
    // Whether an arrow that finds no owned item beyond still sounds.
    virtual bool soundsAtTheEnds() const { return false; }

    void fillSlots(const Item& item);
    void colorSlots(const UpgradeOffer* chosen);
    void refreshArrows();
    void turnPage(int step);
    // The nearest owned item in that direction.
    std::optional<int> neighbour(int step) const;
    Routine focusSoon(Ref<Button> button);

    std::vector<Item> items;
    int curItem = 0;
    int curUpgrade = 0;
    bool canUpgrade = false;
};
