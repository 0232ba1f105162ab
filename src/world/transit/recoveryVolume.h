#pragma once

#include "game.h"

// Lies under a drop, and puts a player who falls into it back on safe ground, for a little health.
class recoveryVolume : public Component {
public:
    // On the floor. Without one she goes where a fall out of the world would take her.
    Ref<SceneObject> target;
    float yRotation = 0;
    float damage = 1;

    static void describe(Type<recoveryVolume>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
