#pragma once

#include "game.h"

// The full-screen map.
class globalMapManager : public Component {
public:
    static inline bool isActive = false;
};
