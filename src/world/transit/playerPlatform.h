#pragma once

#include "game.h"

// Carries the player along for as long as they stand in its volume.
class playerPlatform : public Component {
public:
    // Followed in position only, so that the rider is neither turned nor scaled.
    Ref<SceneObject> platformToFollow;

    static void describe(Type<playerPlatform>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Vec3 offset;
};
