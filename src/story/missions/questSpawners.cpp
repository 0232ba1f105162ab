/*
 * Chooses which mission's object a crate, an item node or a structure node puts into the world.
 * Each takes the names of the accepted missions in shuffled order and matches them with its own
 * entries; the last match wins, so the shuffle makes the choice. Nodes hide their marker and wait
 * before rolling their chance, while a crate chooses at the moment it drops its loot. A structure
 * node can also be told to build for one named mission, and its spawned flag limits it to one
 * structure either way.
 */
#include "story/missions/questSpawners.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "planet/props/scenePropsManager.h"
#include "story/missions/sideMissionManager.h"

namespace {

const Registered<questCrate, questNode, questStructureNode> registered;

constexpr float spawnDelay = 1.5f;

std::vector<std::string> shuffledMissionNames()
{
    const auto missions = sideMissionManager::manager();
    if (!missions)
        return {};
    std::vector<std::string> names = shuffleNames(missions->getAllActiveMissionNames());
    // A single pass moves every name of a longer list, so its original order could never come up.
    // A second pass can bring it back: ABC to BCA to ABC.
    return names.size() > 2 ? shuffleNames(std::move(names)) : names;
}

template <class Entry>
const Entry* entryFor(const std::vector<Entry>& entries, const std::string& missionName)
{
    // The result points into the caller's list, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(entries, missionName, &Entry::missionName);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* drawEntry(const std::vector<Entry>& entries)
{
    const Entry* choice = nullptr;
    // There is no early exit, so later names overwrite earlier ones. With the order A, B, C and
    // entries for A and B only, B is chosen.
    for (const std::string& name : shuffledMissionNames())
        if (const Entry* entry = entryFor(entries, name))
            choice = entry;
    return choice;
}

void hideMarker(const Component& node)
{
    if (const auto marker = node.get<Renderer>())
        marker->setEnabled(false);
}

} // namespace

std::vector<std::string> shuffleNames(std::vector<std::string> names)
{
    // The loop below would swap two names every time, so a pair is decided by an even draw
    // instead.
    if (names.size() == 2) {
        if (Random::range(0, 2) == 1)
            std::swap(names[0], names[1]);
        return names;
    }
    // The upper bound is excluded, so a name is never swapped with itself. For A, B, C with draws
    // of 0 and 0: C, B, A, then B, C, A. An empty list starts at -1 and skips the loop.
    for (int k = countOf(names) - 1; k > 0; --k)
        std::swap(names[k], names[Random::range(0, k)]);
    return names;
}

void questCrate::questLoot::describe(Type<questLoot>& type)
{
    type.field("lootObject", &questLoot::lootObject).field("missionName", &questLoot::missionName);
}

void questCrate::describe(Type<questCrate>& type)
{
    type.base<Crate>()
        .field("loot", &questCrate::loot)
        .field("backupLoot", &questCrate::backupLoot)
        .field("dropVelocity", &questCrate::dropVelocity);
}

void questCrate::dropLoot()
{
    const questLoot* entry = drawEntry(loot);
    // The backup stands in only when no entry matches; a matching entry with an empty lootObject
    // drops nothing.
    const Template& item = entry ? entry->lootObject : backupLoot;
    if (!item)
        return;
    // With the default 150, the middle component lies between 150 and 300 and the other two
    // between -150 and 150. An item without a RigidBody is still created, but gets no push.
    if (const auto body = instantiate(*item, object().position()).get<RigidBody>())
        body->addForce({Random::range(-dropVelocity, dropVelocity), Random::range(dropVelocity, 2 * dropVelocity),
                        Random::range(-dropVelocity, dropVelocity)});
}

void questNode::questLoot::describe(Type<questLoot>& type)
{
    type.field("lootObject", &questLoot::lootObject)
        .field("missionName", &questLoot::missionName)
        .field("biomeIds", &questLoot::biomeIds);
}

void questNode::describe(Type<questNode>& type)
{
    type.field("chance", &questNode::chance).field("loot", &questNode::loot);
}

Routine questNode::delaySpawn()
{
    hideMarker(*this);
    co_await seconds(spawnDelay);
    if (Random::range(0.f, 100.f) < chance)
        spawnItem();
}

void questNode::spawnItem()
{
    const questLoot* choice = nullptr;
    for (const std::string& name : shuffledMissionNames()) {
        for (const questLoot& entry : loot) {
            if (entry.missionName != name)
                continue;
            if (entry.biomeIds.empty() || std::ranges::count(entry.biomeIds, scenePropsManager::currentBiome) > 0)
                choice = &entry;
            // An entry for every biome ends the search for this name. One that lists biomes does
            // not, so a later entry of the same mission can still replace it.
            if (entry.biomeIds.empty())
                break;
        }
    }
    if (choice)
        instantiate(*choice->lootObject, object().position());
}

void questStructureNode::questLoot::describe(Type<questLoot>& type)
{
    type.field("structureObject", &questLoot::structureObject)
        .field("missionName", &questLoot::missionName)
        .field("biomeIds", &questLoot::biomeIds);
}

void questStructureNode::describe(Type<questStructureNode>& type)
{
    type.field("chance", &questStructureNode::chance)
        .field("structure", &questStructureNode::structure)
        .state("spawned", &questStructureNode::spawned);
}

void questStructureNode::onEnable()
{
    if (const auto props = scenePropsManager::props())
        props->addStructureNode(this);
}

Routine questStructureNode::delaySpawn()
{
    hideMarker(*this);
    co_await seconds(spawnDelay);
    spawnItem();
}

bool questStructureNode::spawnItem()
{
    // The first call sets used whatever comes of it, so a failed roll is not repeated. spawned may
    // already be true here if spawnSpecificItem ran during the delay.
    if (std::exchange(used, true) || Random::range(0.f, 100.f) > chance || spawned)
        return false;
    build(drawEntry(structure));
    return spawned;
}

void questStructureNode::spawnSpecificItem(const std::string& missionName)
{
    // Neither chance nor used is consulted, so a node whose roll failed can still build for a
    // mission by name.
    if (!spawned)
        build(entryFor(structure, missionName));
}

void questStructureNode::build(const questLoot* entry)
{
    // No entry leaves spawned false, which keeps the node free for a later spawnSpecificItem.
    if (!entry)
        return;
    spawned = true;
    instantiate(*entry->structureObject, object().position(), object().rotation());
}
