/*
 * Derives a tile's grid cell from its position and compares tiles by cell.
 */
#include "planet/placement/Tile.h"

static const Registered<Tile> registered;

int Tile::PositionComparer::Compare(const Tile& t1, const Tile& t2)
{
    const auto order = std::pair(t1.z, t1.x) <=> std::pair(t2.z, t2.x);
    return (order > 0) - (order < 0);
}

void Tile::onCreate()
{
    const Vec3 position = object().position();
    x = truncateToInt(position.x);
    // A height of 0.65 becomes 2.17 and is rounded up to 3.
    y = ceilToInt(position.y * 10 / 3);
    z = truncateToInt(position.z);
}
