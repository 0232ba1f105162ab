#pragma once

#include "economy/upgrades/ResourceNeeds.h"
#include "economy/upgrades/UpgradePage.h"

// The page of the weapon kiosk that sells weapon upgrades, for chunks and two resources.
class upgradeWeapon : public UpgradePage, public ResourceNeeds {
public:
    enum class priceTier { none, tier1, tier2, tier3 };

    // One with two or more levels is priced by its tier; any other by its own quantities and cost.
    struct upgrade : UpgradeOffer {
        std::string resource1Name;
        int resource1Quantity = 0;
        std::string resource2Name;
        int resource2Quantity = 0;
        // The ammunition that a purchase refills. May be empty.
        std::string ammoPref;
        priceTier tier = priceTier::none;

        int getChunkCost() const;
        Needs needs() const;

        static void describe(Type<upgrade>& type);

    private:
        bool usesLadders() const { return upgradeLimit > 1 && tier != priceTier::none; }
    };

    struct weaponUpgrade {
        std::string weaponName;
        Ref<SceneObject> model;
        // Empty: always owned.
        std::string unlockPref;
        std::vector<upgrade> upgrades;

        static void describe(Type<weaponUpgrade>& type);
    };

    Ref<Text> notEnough;
    std::vector<weaponUpgrade> weaponUpgrades;
    Asset<AudioClip> upgradeSound;

    static void describe(Type<upgradeWeapon>& type);

private:
    void update() override;

    std::vector<Item> listItems() const override;
    void clearInfo() override;
    bool showOffer(const UpgradeOffer& offer) override;
    void buy(const UpgradeOffer& offer) override;
    bool soundsAtTheEnds() const override { return true; }
};
