#pragma once

#include "game.h"

// A pad that pulls the player up and sets them down above its partner.
class teleporter : public Component {
public:
    Ref<SceneObject> targetTeleporter;
    Template teleportParticle;
    float yRotation = 0;
    bool useRotation = false;

    // Blocks the pad for a while, so that an arrival is not sent straight back.
    void resetCanTeleport();

    static void describe(Type<teleporter>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;

    Routine resetDelay();
    Routine doTeleport(Ref<SceneObject> other);

    Ref<SceneObject> teleportTarget;
    bool canTeleport = true;
    bool teleporting = false;
};
