#pragma once

#include "game.h"

// The currency. Everybody reads and changes `chunks` directly; this component loads it and stores each change.
class chunksManager : public Component {
public:
    static inline int chunks = 0;

    static void saveChunks();

private:
    void onEnable() override;
    void update() override;

    int lastChunks = -1;
};
