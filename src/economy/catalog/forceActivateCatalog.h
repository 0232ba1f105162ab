#pragma once

#include "game.h"

class catalogPage;
class resourcesPage;

// Registers the two pages that the game needs while the inventory is closed.
class forceActivateCatalog : public Component {
public:
    Ref<catalogPage> catalog;
    Ref<resourcesPage> resources;

    static void describe(Type<forceActivateCatalog>& type);

private:
    void onEnable() override;
};
