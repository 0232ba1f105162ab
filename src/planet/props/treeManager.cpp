/*
 * Decides which foliage object of a tree is visible and shifts the tree by its offset. On enable
 * or start a generated tree draws an index, unless something else spawns in its place, while a
 * hand-made one only records what it already shows. That index is what gets serialized, and a tree
 * restored from a record is marked so that later enables and starts leave it alone.
 */
#include "planet/props/treeManager.h"

#include "engine/render/Renderer.h"
#include "foundation/records/RecordSerializer.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/props/customSpawn.h"
#include "story/missions/questSpawners.h"
#include "story/missions/sideMissionManager.h"

namespace {

const Registered<treeManager> registered;

constexpr int livabilityBonus = 20;
constexpr float colorSpread = 0.1f;

void paintNear(const SceneObject& part, Color color)
{
    // Each channel moves separately by up to 0.1 either way, so 0.5 ends between 0.4 and 0.6. The
    // color is a copy, so the authored value doesn't drift over repeated calls.
    for (float* channel : {&color.r, &color.g, &color.b})
        *channel += Random::range(-colorSpread, colorSpread);
    color.a = 1;
    part.get<Renderer>()->material().setColor(color);
}

} // namespace

void treeManager::describe(Type<treeManager>& type)
{
    type.field("foliage", &treeManager::foliage)
        .field("yOffset", &treeManager::yOffset)
        .field("refreshOnEnable", &treeManager::refreshOnEnable)
        .field("forceDisable", &treeManager::forceDisable)
        .field("isHandCraftedSetup", &treeManager::isHandCraftedSetup)
        .field("checkForQuest", &treeManager::checkForQuest)
        .field("checkForCustomSpawn", &treeManager::checkForCustomSpawn)
        .field("foliageColor", &treeManager::foliageColor)
        .field("trunkColor", &treeManager::trunkColor)
        .field("debugFoliage", &treeManager::debugFoliage)
        .state("targetFoliage", &treeManager::targetFoliage)
        .state("chosenFoliageIndex", &treeManager::chosenFoliageIndex)
        .state("loadedFromData", &treeManager::loadedFromData)
        .message("setFoliage", &treeManager::setFoliage)
        .message("setFoliageColor", &treeManager::setFoliageColor)
        .message("setTrunkColor", &treeManager::setTrunkColor);
}

void treeManager::onEnable()
{
    // Tested before forceDisable, so that hand-set or restored foliage isn't hidden by it.
    if (isHandCraftedSetup || loadedFromData)
        return;
    if (forceDisable)
        disableAll();
    if (refreshOnEnable)
        setup();
}

void treeManager::onStart()
{
    if (isHandCraftedSetup) {
        // If the third object is the first active one, the index becomes 2. With none active it
        // keeps its value.
        const auto shown = std::ranges::find_if(foliage, [](const auto& each) { return each && each->isActiveSelf(); });
        if (shown != foliage.end())
            chosenFoliageIndex = static_cast<int>(shown - foliage.begin());
    } else if (!loadedFromData && !refreshOnEnable) {
        // With refreshOnEnable this work belongs to onEnable; doing it here too would draw again
        // and could leave two foliage objects showing.
        setup();
    }
}

void treeManager::setup()
{
    if (!isHandCraftedSetup && !loadedFromData) {
        getPlanetConditions();
        randomFoliage();
    }
    sink();
}

void treeManager::getPlanetConditions()
{
    // A planet livability of 70 gives 90, while 85 would give 105 and is held at 99.
    livability = clampInt(atmosphereManager::livability + livabilityBonus, 0, 99);
}

void treeManager::randomFoliage()
{
    if (givesWay()) {
        // Marks the place as taken, so a later setFoliage returns without showing anything.
        didSetup = true;
        return;
    }
    chosenFoliageIndex = Random::range(0, countOf(foliage));
    if (!didSetup)
        show(chosenFoliageIndex);
}

bool treeManager::givesWay() const
{
    // The custom spawn is asked only if the quest node is unset or declines. Without a side
    // mission manager neither is asked and the tree stays.
    return sideMissionManager::manager() &&
           ((checkForQuest && checkForQuest->spawnItem()) || (checkForCustomSpawn && checkForCustomSpawn->spawnItem()));
}

void treeManager::setFoliage(int index)
{
    if (didSetup)
        return;
    // Everything is hidden first, because show only switches on and would leave the previous
    // foliage visible.
    disableAll();
    show(index);
    chosenFoliageIndex = index;
    sink();
}

void treeManager::show(int index)
{
    // An index outside the list, such as the initial -1, shows nothing and clears the target, so
    // setFoliageColor then does nothing.
    targetFoliage = index >= 0 && index < countOf(foliage) ? foliage[index] : nullptr;
    if (targetFoliage)
        targetFoliage->setActive(true);
}

void treeManager::sink()
{
    // The exchange reads the old flag and sets it in one step. Without it a second setup or
    // setFoliage would move the tree again, and an offset of -0.5 would leave it a whole unit
    // down.
    if (!std::exchange(sunk, true))
        object().translate(Vec3::up * yOffset);
}

void treeManager::disableAll()
{
    for (const Ref<SceneObject>& variant : foliage)
        if (variant)
            variant->setActive(false);
}

void treeManager::setFoliageColor()
{
    if (targetFoliage)
        paintNear(*targetFoliage, foliageColor);
}

void treeManager::setTrunkColor()
{
    paintNear(object(), trunkColor);
}

void treeManager::serializeVisualState(RecordSerializer& a_RecordSerializer)
{
    a_RecordSerializer.Serialize(VERSION);
    a_RecordSerializer.SerializeIntAsSingleByte(chosenFoliageIndex);
}

void treeManager::deserializeVisualState(RecordSerializer& a_RecordSerializer)
{
    // The version byte is read only to step past it. The order of reads must match
    // serializeVisualState.
    a_RecordSerializer.DeserializeByte();
    setFoliage(a_RecordSerializer.DeserializeIntAsSingleByte());
    loadedFromData = true;
}
