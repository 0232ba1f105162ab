/*
 * Swaps the materials of all meshes below the scene's roots for one material, remembering each
 * renderer's own list so that it can be put back. Objects kept across loads are left out and keep
 * their look.
 */
#include "planet/effects/WholeSceneMaterialSwapper.h"

#include "engine/render/MeshRenderer.h"

static const Registered<WholeSceneMaterialSwapper> registered;

void WholeSceneMaterialSwapper::describe(Type<WholeSceneMaterialSwapper>& type)
{
    type.field("m_FlashMaterial", &WholeSceneMaterialSwapper::m_FlashMaterial)
        .message("SwapToFlashMaterial", &WholeSceneMaterialSwapper::SwapToFlashMaterial)
        .message("RestoreMaterials", &WholeSceneMaterialSwapper::RestoreMaterials);
}

std::vector<Ref<SceneObject>> WholeSceneMaterialSwapper::GetRootSceneObjects()
{
    auto roots = Scenes::roots();
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->isKeptAcrossLoads(); });
    return roots;
}

void WholeSceneMaterialSwapper::SwapToFlashMaterial()
{
    // Or a second swap would record the flash as the original.
    RestoreMaterials();
    for (const Ref<SceneObject>& root : GetRootSceneObjects()) {
        for (const Ref<MeshRenderer>& renderer : root->getAllBelow<MeshRenderer>()) {
            const auto materials = renderer->sharedMaterials();
            m_RendererMaterials.push_back({renderer, materials});
            // One entry for each slot the renderer had, so a mesh with three materials gets the
            // flash three times and no surface is left out.
            renderer->setMaterials(std::vector(materials.size(), m_FlashMaterial));
        }
    }
}

void WholeSceneMaterialSwapper::RestoreMaterials()
{
    // The exchange empties the record as it is read, so restoring twice, or without a swap, does
    // nothing. Entries whose renderer is none are passed over.
    for (const Original& original : std::exchange(m_RendererMaterials, {}))
        if (original.renderer)
            original.renderer->setMaterials(original.materials);
}
