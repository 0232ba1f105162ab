#pragma once

#include "game.h"

// A cell of a grid, which takes its coordinates from where it is created.
class Tile : public Component {
public:
    // Nothing in the game lays a grid of tiles.
    static void describe(Type<Tile>& type) { type.unplaced(Unplaced::unused); }

    // Row by row: z, then x.
    struct PositionComparer {
        static int Compare(const Tile& t1, const Tile& t2);
    };

    static inline int nextId = 0;

    int x = 0;
    // In steps of 0.3.
    int y = 0;
    int z = 0;
    int id = 0;
    int idx = 0;
    int prevId = -1;
    int prevCount = 0;
    float tmpDistance = 0;

private:
    void onCreate() override;
};
