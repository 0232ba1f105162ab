/*
 * Registers the component and describes herdLimit, its only field.
 */
#include "creatures/ground/herdManager.h"

static const Registered<herdManager> registered;

void herdManager::describe(Type<herdManager>& type)
{
    type.field("herdLimit", &herdManager::herdLimit);
}
