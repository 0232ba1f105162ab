#pragma once

#include "economy/catalog/catalogPage.h"
#include "game.h"

// Something that the scanner can record.
class scannableObject : public Component {
public:
    void setupScanInfo(bool setRandomRare);
    void setScan(const catalogPage::scanInfo& record);
    const catalogPage::scanInfo& getScan() const;
    void setAsScanned();

    std::string getScannableName();
    std::string getRandomType();
};
