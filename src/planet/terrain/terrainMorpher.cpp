/*
 * Shapes a piece of ground once, when it is created, from the planet's surface intensity. onCreate
 * checks the shapes and scales the intensity to their number, SetMorph turns that position into
 * two neighbouring shapes and a fraction, and SetComplexMorph writes the blended vertices and
 * updates the collider.
 */
#include "planet/terrain/terrainMorpher.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "planet/climate/atmosphereManager.h"

static const Registered<terrainMorpher, rocksManager, simplePlantManager> registered;

void terrainMorpher::describe(Type<terrainMorpher>& type)
{
    type.field("m_Meshes", &terrainMorpher::m_Meshes)
        .state("step", &terrainMorpher::step)
        .message("SetMorph", &terrainMorpher::SetMorph);
}

void terrainMorpher::onCreate()
{
    step = atmosphereManager::surfaceIntensity;
    const int count = countOf(m_Meshes);
    // Missing shapes are ruled out first because the vertex comparison below dereferences them. A
    // failed check logs and leaves the mesh unblended.
    for (int i = 0; i < count; ++i)
        if (!m_Meshes[i])
            return Log::info("MeshMorpher mesh  {} has not been setup correctly", i);
    if (count < 2)
        return Log::info("The mesh morpher needs at least 2 source meshes");

    get<MeshRenderer>()->setMesh(m_Meshes[0]);
    for (int i = 1; i < count; ++i)
        if (m_Meshes[i]->vertices.size() != m_Meshes[0]->vertices.size())
            return Log::info("Mesh {} doesn't have the same number of vertices as the first mesh", i);
    SetMorph(step * (count - 1));
}

void terrainMorpher::SetMorph(float t)
{
    // With five shapes and a step of 0.6, t is 2.4, which blends shape 2 with shape 3 by 0.4. The
    // upper bound makes t = 4 use shapes 3 and 4 with a fraction of 1, instead of reaching past
    // the end. With fewer than two shapes there is no valid pair.
    const int source = clampInt(truncateToInt(t), 0, countOf(m_Meshes) - 2);
    SetComplexMorph(source, source + 1, clamp01(t - source));
}

void terrainMorpher::SetComplexMorph(int srcIndex, int dstIndex, float t)
{
    const auto& from = m_Meshes.at(srcIndex)->vertices;
    const auto& to = m_Meshes.at(dstIndex)->vertices;
    const Ref<MeshRenderer> renderer = get<MeshRenderer>();
    Mesh& mesh = renderer->editMesh();
    // Positions come from the two source shapes and not from the previous blend, so repeated calls
    // do not add up. Equal vertex counts keep the lookups in range.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].position = lerp(from.at(i).position, to.at(i).position, t);
    mesh.changed();
    // Solid where it is drawn: a crag stretched high above its collider would let her stand inside it.
    if (const Ref<MeshCollider> solid = get<MeshCollider>())
        solid->setMesh(renderer->mesh());
}

void rocksManager::describe(Type<rocksManager>& type)
{
    // Terrain pieces carry their rocks themselves, so no scene needs the list.
    type.unplaced(Unplaced::unused);
    type.field("rockPieces", &rocksManager::rockPieces);
}

void simplePlantManager::describe(Type<simplePlantManager>& type)
{
    // Terrain pieces carry their plants themselves, so no scene needs the list.
    type.unplaced(Unplaced::unused);
    type.field("plantPieces", &simplePlantManager::plantPieces);
}
