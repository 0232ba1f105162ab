#pragma once

#include "game.h"

// The sliding counter of chunks.
class chunksSidebar : public Component {
public:
    static inline Ref<chunksSidebar> bar;

    void showChunksBar();
    void hideChunksBar();
};
