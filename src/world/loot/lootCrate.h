#pragma once

#include "world/loot/Crate.h"

// A crate that holds one to three things, drawn from its list.
class lootCrate : public Crate {
public:
    std::vector<Template> loot;

    static void describe(Type<lootCrate>& type);

private:
    void dropLoot() override;
};
