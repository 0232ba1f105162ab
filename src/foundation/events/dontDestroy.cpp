#include "foundation/events/dontDestroy.h"

#include "engine/host/Application.h"

static const Registered<dontDestroy, PersistentScript> registered;

void dontDestroy::describe(Type<dontDestroy>& type)
{
    type.message("setDontDestroy", &dontDestroy::setDontDestroy);
}

void PersistentScript::onCreate()
{
    object().keepAcrossLoads();
    Application::setRunsInBackground(true);
}
