#pragma once

#include "economy/scanning/scanInfo.h"

class scanCard;

// The scans that the player owns, and the page of the inventory that lists them: eight cards at a time, and a box
// with the chosen scan's data and model.
class catalogPage : public Component {
public:
    using scanInfo = ::scanInfo;

    struct scanIcon {
        // A species.
        std::string type;
        Asset<Texture> icon;

        static void describe(Type<scanIcon>& type);
    };

    // Registered even while the inventory is closed.
    static inline Ref<catalogPage> catalog;
    // Newest first.
    static inline std::vector<scanInfo> savedScans;

    Ref<Text> scanTitle;
    Ref<Text> scanSpecies;
    Ref<Text> scanRarity;
    Ref<Text> scanType;
    Ref<Text> scanValue;
    Ref<Text> suggestedUse;
    Ref<Image> scanImage;
    // Shown in the info box while no scan is chosen.
    Ref<SceneObject> hint;
    Ref<Text> pageText;
    Ref<Button> leftArrowButton;
    Ref<Button> rightArrowButton;
    Ref<Button> firstSlotButton;
    std::vector<scanIcon> icons;
    std::vector<Ref<scanCard>> scanCards;

    // Adds the scan and answers false, unless it is already owned. Common scans are unique by name; rare ones are never
    // owned.
    bool createNewScan(const scanInfo& newScan);
    static const scanInfo* findScanByData(const scanInfo& newScan);
    static bool checkForExist(const scanInfo& newScan) { return findScanByData(newScan) != nullptr; }
    void addScan(const scanInfo& newScan);
    // A copy, which removals leave alone.
    static std::vector<scanInfo> getAllScans() { return savedScans; }
    // Removes the oldest scan with the same data, and says whether there was one.
    bool removeScanByData(const scanInfo& targetScan);
    void removeScanByPosition(int removeStep);

    void activateCatalog();
    void activatePage();
    // True turns to the next page.
    void turnPage(bool dir);
    void selectedBox(int num);
    // Null clears it. Finding the model may rewrite the record's path.
    void updateInfoBox(scanInfo* scan);
    Asset<Texture> GetIconForType(const std::string& species) const;

    static void describe(Type<catalogPage>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void storeRemoval();

    bool hasPreviousPage() const { return currentPage > 0; }
    bool hasNextPage() const;
    void fillScanCards(int page);
    void updatePages();
    void checkArrows();
    Routine delaySelect(std::string type, Ref<Button> button);

    void showModel(scanInfo& scan);
    void hideModel();

    int currentPage = 0;
    Ref<SceneObject> scanDisplayObject;
};
