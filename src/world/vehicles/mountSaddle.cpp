/*
 * Registers the component and exposes its saddle reference as a field.
 */
#include "world/vehicles/mountSaddle.h"

static const Registered<mountSaddle> registered;

void mountSaddle::describe(Type<mountSaddle>& type)
{
    type.field("saddle", &mountSaddle::saddle);
}
