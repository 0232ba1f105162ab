#pragma once

#include "game.h"

// Specks of foliage that blow past the player: as many and as fast as the wind, as visible as the air is dense.
// The system's own maxParticles caps them.
class windParticle : public Component {
public:
    Ref<ParticleSystem> system;
    Ref<SceneObject> particlePos;

    static void describe(Type<windParticle>& type);

private:
    void onEnable() override { matchClimate(); }
    // A planet's climate is set as its scene starts, after this is enabled, and a storm changes the wind.
    void update() override;

    void matchClimate();
};
