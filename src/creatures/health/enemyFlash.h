#pragma once

#include "game.h"

// Paints a model white for a moment when its creature is hurt, and dissolves it when it dies. A model's joints count
// as part of it: this looks after the meshes on and below its object, except those under another enemyFlash.
class enemyFlash : public Component {
public:
    bool ignoreFlash = false;

    void enemyHurt();
    void enemyDied();
    // Puts the materials back early, for whoever else is about to swap them.
    void endFlash();

    static void describe(Type<enemyFlash>& type);

private:
    void onDisable() override { endFlash(); }

    std::vector<Ref<MeshRenderer>> renderers() const;
    Routine doFlash();
    Routine dissolveAnimation();

    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Asset<Material>>>> origMats;
    RoutineHandle flash;
    bool use = false;
};
