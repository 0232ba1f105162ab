#pragma once

#include "game.h"

// The robot dog.
class robotPug : public Component {
public:
    static inline Ref<SceneObject> pug;
};
