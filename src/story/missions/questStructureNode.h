#pragma once

#include "game.h"

// A place where the structure of an accepted side mission can appear.
class questStructureNode : public Component {
public:
    bool spawnItem();
    void spawnSpecificItem(const std::string& missionName);
};
