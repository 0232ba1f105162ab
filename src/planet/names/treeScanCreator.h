#pragma once

#include "economy/catalog/catalogPage.h"

// The scan records that a planet's trees share: all trees of one id have one name and value.
class treeScanCreator : public Component {
public:
    // The last one started; may be none.
    static inline Ref<treeScanCreator> creator;

    int creationLimit = 3;
    std::string species = "Flora";
    std::string use = "Sell";
    std::vector<catalogPage::scanInfo> treeScans;

    void createTreeScans();
    // The id is clamped to the table. Null until that is built.
    const catalogPage::scanInfo* getTreeDataById(int id) const;

    std::string getScannableName() const;
    std::string generateName(int syllableLength) const;
    std::string getRandomType() const;
    static std::string checkBadBoyWords(std::string nme);

    static void describe(Type<treeScanCreator>& type);

private:
    void onStart() override { creator = this; }
};
