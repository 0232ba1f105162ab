#pragma once

#include "economy/catalog/catalogPage.h"

class scanModelSetup;

// Something that the scanner can record. It builds its own scan record, unless a spawner hands it that of its herd or
// pool, glows while it is scanned, and offers the finished record to the catalogue.
class scannableObject : public Component {
public:
    static constexpr std::uint8_t SAVE_VERSION = 1;
    // What finishScan answers for a scan that the catalogue already has.
    static constexpr std::string_view alreadyOwnedResult = "ALREADY OWN SCAN.";

    // Empty: the name is generated.
    std::string staticName;
    std::string species = "Animal";
    bool hasUsefulData = true;
    // Always rare, with this attribute and value.
    bool isSpecial = false;
    std::string specialAttribute;
    int specialValue = 1;
    // Those that show the scan material. Left empty, they are all the meshes on and below the object.
    std::vector<Ref<Renderer>> objectRenderers;
    Asset<Material> scanMaterial;
    // Empty: the scanner's own words.
    std::string completeMessage;
    // How the catalogue frames it. The catalogue takes that from the model it makes, so the game does not read this.
    Ref<scanModelSetup> cameraSetup;
    // The record comes from the planet's flora table.
    bool isTree = false;
    int treeId = 0;
    std::string use = "Sell";
    bool rare = false;
    // Each is an IScanVisualSerializer. Their order is part of the stored format.
    std::vector<Ref<Component>> visualSerializerComponents;
    scanInfo scan;

    void setupScanInfo(bool setRandomRare);
    // Takes over the record of the template it was spawned from, then rolls its own rarity.
    void setScan(const scanInfo& newScan);
    const scanInfo& getScan() const { return scan; }
    const std::string& getScanName() const { return scan.name; }

    void startScan();
    void stopScan() { restoreMaterials(); }
    // The text to show; empty for the scanner's own.
    std::string finishScan();
    bool checkForScanned() const;
    bool isAlreadyOwned() const { return owned; }
    bool canScan() const { return scanned; }
    void setAsScanned();
    void enemyDied() { scanState = false; }

    // Both throw when a listed component cannot do its part.
    Bytes serializeVisualState() const;
    void deserializeVisualState(const std::optional<Bytes>& bytes);

    std::string getScannableName();
    std::string getRandomType();
    std::string generateName(int syllableLength) const;
    static std::string checkBadBoyWords(std::string nme);

    static void describe(Type<scannableObject>& type);

private:
    void onStart() override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }
    Routine setUpUnlessSpawned();
    void completeSetUp();
    void setUpByPlace();

    void setRandomRarity();
    void setRareType();
    std::string rareAttribute() const;
    static bool checkForHover();

    void captureLook();
    void countScan();
    void checkForAchievement() const;

    void swapToScanMaterials();
    void restoreMaterials();

    std::vector<std::pair<Ref<Renderer>, std::vector<Asset<Material>>>> originalMaterials;
    Asset<Material> appliedScan;
    // The data type last drawn.
    std::string type;
    bool scanned = false;
    // Whether the scan material may be shown.
    bool scanState = true;
    bool setUp = false;
    bool owned = false;
};
