#pragma once

#include "economy/catalog/catalogPage.h"
#include "game.h"

// Something that the scanner can record.
class scannableObject : public Component {
public:
    std::string species;
    // The data type last drawn.
    std::string type;

    void setupScanInfo(bool setRandomRare);
    void setScan(const catalogPage::scanInfo& record);
    const catalogPage::scanInfo& getScan() const;
    void setAsScanned();

    std::string getScannableName();
    std::string getRandomType();
    std::string generateName(int syllableLength) const;
    static std::string checkBadBoyWords(std::string nme);
};
