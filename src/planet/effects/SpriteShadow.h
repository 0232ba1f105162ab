#pragma once

#include "game.h"

// Lays a square blob shadow on the ground below its object.
class SpriteShadow : public Component {
public:
    Asset<Material> shadowMaterial;
    float spriteSize = 1;
    // The layer that the shadow falls on.
    int raycastLayer = 1;
    float shadowOffsetY = 0.05f;

    static void describe(Type<SpriteShadow>& type);

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    Ref<MeshRenderer> shadowRenderer;
};
