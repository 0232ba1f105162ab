#pragma once

#include "game.h"

// Where a player who falls out of the world comes back.
class staticRecoverPlayer : public Component {
public:
    // May be none.
    static inline Ref<staticRecoverPlayer> manager;

    Vec3 recoverPosition() const { return object().position(); }

private:
    void onStart() override { manager = this; }
};
