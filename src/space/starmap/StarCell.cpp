#include "space/starmap/StarCell.h"

int StarCell::seed() const
{
    // The map never pans to a cell whose digits make no int.
    int joined = 0;
    return parseNumber(fmt::format("{}{}", x, y), joined) ? joined : 0;
}

bool StarCell::seeded() const
{
    int joined = 0;
    return parseNumber(fmt::format("{}{}", x, y), joined);
}
