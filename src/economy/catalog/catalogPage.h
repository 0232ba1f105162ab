#pragma once

#include "game.h"

// The catalogue of scans.
class catalogPage : public Component {
public:
    struct scanInfo {
        std::string name;
        std::string species;
        std::string dataType;
        std::string use;
        int value = 0;
        bool rare = false;
    };

    static inline Ref<catalogPage> catalog;

    void createNewScan(const scanInfo& newScan);
};
