#pragma once

#include "game.h"

// Gives a renderer one of several textures, anew each time it is enabled.
class randomMaterialTexture : public Component {
public:
    // By default its own.
    Ref<Renderer> targetRenderer;
    std::vector<Asset<Texture>> randomTextures;

    void applyTexture();

    static void describe(Type<randomMaterialTexture>& type);

private:
    void onEnable() override { applyTexture(); }
    void onStart() override { applyTexture(); }
};

// Dissolves its renderer in when it starts, and out or in on request.
class meshDissolver : public Component {
public:
    void doDissolveIn() { start(dissolveIn()); }
    void doDissolveOut() { start(dissolveOut()); }

    static void describe(Type<meshDissolver>& type);

private:
    void onStart() override { doDissolveIn(); }
    void update() override;

    Routine dissolveIn();
    Routine dissolveOut();
    Routine dissolve(float from, float to);
};
