/*
 * Activates an object on the first run only: the absent save key reads as 0, and writing 1 makes
 * later starts return early.
 */
#include "foundation/startup/firstTimeActivator.h"

#include "foundation/saves/saveManager.h"

static const Registered<firstTimeActivator> registered;

void firstTimeActivator::describe(Type<firstTimeActivator>& type)
{
    type.field("activateDialogue", &firstTimeActivator::activateDialogue);
}

void firstTimeActivator::onStart()
{
    if (saveManager::GetInt("menuFirstLoaded") != 0)
        return;
    saveManager::SetInt("menuFirstLoaded", 1);
    activateDialogue->setActive(true);
}
