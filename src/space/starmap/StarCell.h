#pragma once

#include "game.h"

// A cell of the star map. Known as starmapManager::IntVector2; it stands alone so that the story can hold one
// without the whole star map.
struct StarCell {
    int x = 0;
    int y = 0;

    // The cells of four digits each way: no two of them join to the same digits.
    static constexpr int firstCharted = 1000;
    static constexpr int lastCharted = 9999;

    // The digits of x followed by those of y. Everything about the cell's system is drawn from it.
    int seed() const;
    // Whether those digits make an int at all: beyond that (a negative y, or too many digits) every cell reads alike.
    bool seeded() const;

    bool operator==(const StarCell&) const = default;

    static void describe(Type<StarCell>& type) { type.field("x", &StarCell::x).field("y", &StarCell::y); }
};
