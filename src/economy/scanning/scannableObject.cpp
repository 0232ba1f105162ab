/*
 * Runs the object's side of a scan: it shows the scan material and, at the end, captures the look,
 * counts the scan and offers the record to the catalogue. A scan begins with startScan and ends
 * with stopScan, which just puts the materials back, or with finishScan, which also gives the text
 * to show. Between them originalMaterials holds what to put back, and its being empty means that
 * nothing is swapped. The listed components pack the look into bytes and unpack it again.
 */
#include "economy/scanning/scannableObject.h"

#include "economy/catalog/scanModelSetup.h"
#include "economy/scanning/playerScanner.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/props/propId.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "planet/props/IScanVisualSerializer.h"
#include "platform/achievements/achievements.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<scannableObject> registered;

// This scan is rare for a player who has not found a rare one yet.
constexpr int guaranteedRareScan = 10;

IScanVisualSerializer& asVisualSerializer(const Ref<Component>& component)
{
    // The cast to a reference throws std::bad_cast for a component of another kind. captureLook
    // catches that and stores no look.
    return dynamic_cast<IScanVisualSerializer&>(*component);
}

} // namespace

void scannableObject::describe(Type<scannableObject>& type)
{
    type.field("staticName", &scannableObject::staticName)
        .field("species", &scannableObject::species)
        .field("hasUsefulData", &scannableObject::hasUsefulData)
        .field("isSpecial", &scannableObject::isSpecial)
        .field("specialAttribute", &scannableObject::specialAttribute)
        .field("specialValue", &scannableObject::specialValue)
        .field("objectRenderers", &scannableObject::objectRenderers)
        .field("scanMaterial", &scannableObject::scanMaterial)
        .field("completeMessage", &scannableObject::completeMessage)
        .field("cameraSetup", &scannableObject::cameraSetup)
        .field("isTree", &scannableObject::isTree)
        .field("treeId", &scannableObject::treeId)
        .field("use", &scannableObject::use)
        .field("rare", &scannableObject::rare)
        .field("visualSerializerComponents", &scannableObject::visualSerializerComponents)
        .state("scan", &scannableObject::scan)
        .state("setUp", &scannableObject::setUp)
        .state("scanned", &scannableObject::scanned)
        .message("enemyDied", &scannableObject::enemyDied);
}

// Marks the object as done without a scan. From then on startScan takes the short way, and
// finishScan answers as for a repeat if there is useful data.
void scannableObject::setAsScanned()
{
    scanned = true;
    scanState = false;
}

bool scannableObject::checkForScanned() const
{
    // The object's own flag is tried first. The catalogue can also know the record from another
    // object, so one that was never scanned itself may still count.
    return scanned || catalogPage::checkForExist(scan);
}

void scannableObject::startScan()
{
    // It may be scanned in its first moments, or have been switched off during them.
    if (!setUp)
        completeSetUp();
    // The record must be set up by now, since the catalogue is asked about it. After enemyDied the
    // scan still runs, but the material stays as it is.
    if (checkForScanned())
        playerControls::player->get<playerScanner>()->doCompleteStop();
    else if (scanState)
        swapToScanMaterials();
}

std::string scannableObject::finishScan()
{
    // The look and the count come before the catalogue is offered the record, because both can
    // change it: captureLook fills in path, light and visual data, and countScan may turn it rare.
    captureLook();
    countScan();
    const bool scannedBefore = std::exchange(scanned, true);
    if (const Ref<propId> prop = get<propId>())
        prop->propScanned();
    restoreMaterials();

    if (!hasUsefulData)
        return completeMessage.empty() ? "NO USEFUL DATA FOUND." : completeMessage;
    // An object scanned before is not offered again. Otherwise a true answer from createNewScan
    // counts as already owned.
    owned = scannedBefore || catalogPage::catalog->createNewScan(scan);
    if (owned)
        return std::string(alreadyOwnedResult);
    checkForAchievement();
    return completeMessage;
}

void scannableObject::captureLook()
{
    try {
        scan.visualData = serializeVisualState();
    } catch (const std::exception&) {
        // The catalogue then shows the template as it is.
        scan.visualData.reset();
    }
    scan.populateTemplatePathFromSceneObject(object());
    scan.lighting = scanInfo::GetCurrentSceneLightingData();
}

void scannableObject::countScan()
{
    const int count = saveManager::GetInt("scanCounter") + 1;
    saveManager::SetInt("scanCounter", count);
    // Repeats and scans without useful data count too. With nine saved, this one makes 10 and
    // turns rare unless foundRareScan is set; at 11 the chance has passed.
    if (count == guaranteedRareScan && saveManager::GetInt("foundRareScan") == 0)
        setRareType();
    // Read after the step above, so a scan that was just made rare is noted as well.
    if (rare)
        saveManager::SetInt("foundRareScan", 1);
}

void scannableObject::checkForAchievement() const
{
    using enum achievements::AchievementID;
    static const std::map<std::string, achievements::AchievementID> bySpecies{
        {"Animal", ZOOLOGIST}, {"Flora", BOTANIST}, {"Mineral", GEOLOGIST}, {"Tech", TECH_FARMER}};

    // A species outside the table, such as "Insect" or "Fossil", earns nothing here, but its rare
    // scans still count below.
    if (const auto found = bySpecies.find(scan.species); found != bySpecies.end())
        achievements::UpdateAchievementStatus(found->second, 1);
    if (scan.rare)
        for (const auto achievement : {RARITY, SUPER_RARITY})
            achievements::UpdateAchievementStatus(achievement, 1);
}

void scannableObject::swapToScanMaterials()
{
    // Saved materials mean that the swap is already in place. A second one would save the scan
    // material as the original.
    if (!scanMaterial || !originalMaterials.empty())
        return;
    // Must come before the materials are read, or those of a running flash would be saved as the
    // originals.
    object().broadcast("endFlash");
    // One copy is made at the first swap and shared by all the renderers and later scans, so the
    // asset itself is not touched.
    if (!appliedScan)
        appliedScan = scanMaterial->copy();

    std::vector<Ref<Renderer>> renderers = objectRenderers;
    if (renderers.empty())
        std::ranges::copy(object().getAllBelow<MeshRenderer>(), std::back_inserter(renderers));
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            originalMaterials.emplace_back(renderer, renderer->sharedMaterials());
    // Each slot is filled, so a renderer with three materials gets the scan material three times
    // and keeps its number of slots.
    for (const auto& [renderer, materials] : originalMaterials)
        renderer->setMaterials(std::vector(materials.size(), appliedScan));
}

void scannableObject::restoreMaterials()
{
    // A hurt flash that began meanwhile would put the scan material back for good.
    if (!originalMaterials.empty())
        object().broadcast("endFlash");
    // A renderer may have gone since the swap, hence the check.
    for (const auto& [renderer, materials] : originalMaterials)
        if (renderer)
            renderer->setMaterials(materials);
    // Emptying the list lets the next scan swap again, and makes a further call do nothing.
    originalMaterials.clear();
}

Bytes scannableObject::serializeVisualState() const
{
    RecordSerializer stream;
    // The layout is version, count, then each component's data in list order. Two components give
    // 1, 2, the first's data and the second's.
    stream.Serialize(SAVE_VERSION);
    stream.SerializeIntAsSingleByte(countOf(visualSerializerComponents));
    for (const Ref<Component>& component : visualSerializerComponents)
        asVisualSerializer(component).serializeVisualState(stream);
    return stream.ByteArray();
}

void scannableObject::deserializeVisualState(const std::optional<Bytes>& bytes)
{
    if (!bytes)
        return;
    RecordSerializer stream(*bytes);
    // The version is checked before anything else is read, so a record of another version leaves
    // the components untouched.
    if (const int version = stream.DeserializeByte(); version != SAVE_VERSION) {
        Log::error(
            "scannableObject:deserializeVisualState - Can't deserialize data. Invalid save version [ {} ] detected!",
            version);
        return;
    }
    const std::size_t count = stream.DeserializeByte();
    // The stored count leads, not the list's length. If it is larger, at() throws
    // std::out_of_range; if smaller, the remaining components keep their state.
    for (std::size_t i = 0; i < count; ++i)
        asVisualSerializer(visualSerializerComponents.at(i)).deserializeVisualState(stream);
}
