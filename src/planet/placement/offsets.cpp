/*
 * Registers two components that shift their object at the start.
 */
#include "planet/placement/offsets.h"

static const Registered<offsetOnSpawn, randomOffset> registered;

void offsetOnSpawn::describe(Type<offsetOnSpawn>& type)
{
    type.field("offset", &offsetOnSpawn::offset);
}

void randomOffset::describe(Type<randomOffset>& type)
{
    type.field("min", &randomOffset::min).field("max", &randomOffset::max);
}

// By default only y changes, by -10 to -1. The braces fix the order of the draws as x, y, z.
void randomOffset::onStart()
{
    object().translate({Random::range(min.x, max.x), Random::range(min.y, max.y), Random::range(min.z, max.z)});
}
