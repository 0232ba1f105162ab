#pragma once

#include "game.h"

// Names the saddle that makes a mount rideable, so that a merchant can withhold it until the rent is paid.
class mountSaddle : public Component {
public:
    Ref<SceneObject> saddle;

    Ref<SceneObject> getMountSaddle() const { return saddle; }

    static void describe(Type<mountSaddle>& type);
};
