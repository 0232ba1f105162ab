/*
 * Chooses a random mesh for each part of a prop and can write that choice to a record or restore
 * it. The setupClone message runs updateModels, which draws a variant for each unused part and
 * copies it to the parts with the same id. Showing a variant marks the part as used, so later
 * calls leave it alone. Records identify parts by position only, so reordering the list changes
 * what an old record restores.
 */
#include "planet/props/meshManager.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/records/RecordSerializer.h"

namespace {

const Registered<meshManager> registered;

constexpr int mostParts = 255;

} // namespace

void meshManager::meshes::describe(Type<meshes>& type)
{
    type.field("name", &meshes::name)
        .field("id", &meshes::id)
        .field("meshFilter", &meshes::meshFilter)
        .field("mesh", &meshes::mesh)
        .field("forceScale", &meshes::forceScale)
        .state("used", &meshes::used)
        .state("chosenIndex", &meshes::chosenIndex);
}

void meshManager::describe(Type<meshManager>& type)
{
    type.field("parts", &meshManager::parts).message("setupClone", &meshManager::setupClone);
}

void meshManager::meshes::show(int index)
{
    // An index outside the list throws here, before `chosenIndex` and `used` change.
    meshFilter->setMesh(mesh.at(index));
    chosenIndex = index;
    // The list of scales may be shorter than that of the meshes; variants beyond its end keep the
    // current scale.
    if (index < countOf(forceScale) && forceScale[index] != Vec3::zero)
        meshFilter->object().setLocalScale(forceScale[index]);
    used = true;
}

void meshManager::updateModels()
{
    for (meshes& part : parts) {
        if (part.used || part.mesh.empty())
            continue;
        // Drawn before the renderer is checked, so a part without one still uses up its draw.
        const int index = Random::range(0, countOf(part.mesh));
        if (!part.meshFilter) {
            Log::error("No mesh filter attached to {}'s {}! Can't apply random mesh.", object().name(), part.name);
            continue;
        }
        // Must come first, since matchLinkedParts reads the index stored here.
        part.show(index);
        matchLinkedParts(part);
    }
}

// Ids default to 0, so parts left at that value are linked as well. The lists must be equally long
// for the leader's index to fit: with index 2, each linked part shows its third mesh.
void meshManager::matchLinkedParts(const meshes& leader)
{
    for (int i = 0; i < countOf(parts); ++i) {
        meshes& part = parts[i];
        if (&part == &leader || part.id != leader.id)
            continue;
        if (part.mesh.size() != leader.mesh.size())
            Log::error("Mesh part [{}] shared the same id as part [{}] but their mesh arrays are different lengths! "
                       "Cannot update mesh {}.",
                       part.name, leader.name, object().name());
        else if (!part.meshFilter)
            Log::error("No mesh filter attached to {}'s {}. id = ({})", object().name(), part.name, i);
        else
            part.show(leader.chosenIndex);
    }
}

void meshManager::serializeVisualState(RecordSerializer& a_RecordSerializer)
{
    a_RecordSerializer.Serialize(VERSION);
    if (countOf(parts) > mostParts)
        Log::error("mesh parts array length is greater than the max size of a byte, cannot serialize properly!!");
    // The record holds the version, the count and one byte for each part, so three parts take five
    // bytes. Parts past the 255th are left out.
    const int count = std::min(countOf(parts), mostParts);
    a_RecordSerializer.SerializeIntAsSingleByte(count);
    for (int i = 0; i < count; ++i)
        a_RecordSerializer.SerializeIntAsSingleByte(parts[i].chosenIndex);
}

void meshManager::deserializeVisualState(RecordSerializer& a_RecordSerializer)
{
    try {
        // The version is read only to move on to the count.
        a_RecordSerializer.DeserializeByte();
        const int count = a_RecordSerializer.DeserializeIntAsSingleByte();
        // A record with more parts than this prop throws at the first surplus one; the parts
        // before it keep the restored look.
        for (int i = 0; i < count; ++i)
            parts.at(i).show(a_RecordSerializer.DeserializeIntAsSingleByte());
    } catch (const std::exception& failure) {
        Log::fault("Exception caught during meshManager:deserializeVisualState.\n{}", failure.what());
    }
}
