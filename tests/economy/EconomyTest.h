#pragma once

#include "economy/catalog/catalogPage.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"

// A scene with the save system, the currency and the shipped inventory, closed.
class EconomyTest : public SignedInTest {
protected:
    // `objects` are further lines of the scene's list.
    void loadWith(const std::string& objects = "")
    {
        load("objects:\n"
             "  - {name: saves, components: {saveSystem: , chunksManager: }}\n"
             "  - use: inventory/inventory\n" +
             objects);
    }

    static scanInfo record(std::string name, int value = 10, bool rare = false)
    {
        scanInfo scan;
        scan.name = std::move(name);
        scan.value = value;
        scan.rare = rare;
        scan.lighting = scanInfo::GetCurrentSceneLightingData();
        return scan;
    }

    static std::vector<std::string> ownedNames()
    {
        std::vector<std::string> names;
        for (const scanInfo& scan : catalogPage::savedScans)
            names.push_back(scan.name);
        return names;
    }
};
