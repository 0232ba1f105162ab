#pragma once

#include "game.h"

// Turns every mesh of the scene into one flash material, and back when it is disabled.
class WholeSceneMaterialSwapper : public Component {
public:
    Asset<Material> m_FlashMaterial;

    void SwapToFlashMaterial();
    void RestoreMaterials();
    // Without those that are kept across loads.
    static std::vector<Ref<SceneObject>> GetRootSceneObjects();

    static void describe(Type<WholeSceneMaterialSwapper>& type);

private:
    void onDisable() override { RestoreMaterials(); }

    struct Original {
        Ref<MeshRenderer> renderer;
        std::vector<Asset<Material>> materials;
    };

    std::vector<Original> m_RendererMaterials;
};
