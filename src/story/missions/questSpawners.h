#pragma once

#include "world/loot/Crate.h"

// Where several accepted missions have something to spawn, these three choose among them by this.
// With three or more names, none keeps its place.
std::vector<std::string> shuffleNames(std::vector<std::string> names);

// A crate that holds the item of an accepted mission.
class questCrate : public Crate {
public:
    struct questLoot {
        Template lootObject;
        std::string missionName;

        static void describe(Type<questLoot>& type);
    };

    std::vector<questLoot> loot;
    Template backupLoot;
    float dropVelocity = 150;

    static void describe(Type<questCrate>& type);

private:
    void dropLoot() override;
};

// A place on a generated planet where, by chance, the item of an accepted mission lies.
class questNode : public Component {
public:
    struct questLoot {
        Template lootObject;
        std::string missionName;
        // Empty stands for every biome.
        std::vector<int> biomeIds;

        static void describe(Type<questLoot>& type);
    };

    // In percent.
    float chance = 10;
    std::vector<questLoot> loot;

    static void describe(Type<questNode>& type);

private:
    void onStart() override { start(delaySpawn()); }

    Routine delaySpawn();
    void spawnItem();
};

// A place where the structure of an accepted mission can appear: by chance, or at the moment it is accepted.
class questStructureNode : public Component {
public:
    struct questLoot {
        Template structureObject;
        std::string missionName;
        // Not consulted.
        std::vector<int> biomeIds;

        static void describe(Type<questLoot>& type);
    };

    // In percent.
    float chance = 10;
    std::vector<questLoot> structure;

    // Spends the node's one chance. True when that put a structure here.
    bool spawnItem();
    void spawnSpecificItem(const std::string& missionName);

    static void describe(Type<questStructureNode>& type);

private:
    void onEnable() override;
    void onStart() override { start(delaySpawn()); }

    Routine delaySpawn();
    void build(const questLoot* entry);

    bool spawned = false;
    bool used = false;
};
