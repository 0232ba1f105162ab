#pragma once

#include "game.h"

// The resource counts, and their page of the inventory.
class resourcesPage : public Component {
public:
    static inline Ref<resourcesPage> resource;

    void addResource(const std::string& nme, int amount);
    bool removeResource(const std::string& nme, int amount);
    void debugAddAllResources();
};
