#include "foundation/saves/prefTrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"

static const Registered<prefTrigger> registered;

void prefTrigger::describe(Type<prefTrigger>& type)
{
    type.field("playerPref", &prefTrigger::playerPref)
        .field("setTo", &prefTrigger::setTo)
        .field("triggerType", &prefTrigger::triggerType)
        .field("triggerTag", &prefTrigger::triggerTag)
        .field("delay", &prefTrigger::delay)
        .state("used", &prefTrigger::used)
        .message("doEvent", &prefTrigger::doEvent)
        .message("completeEvent", &prefTrigger::completeEvent)
        .message("callEvent", &prefTrigger::callEvent);
}

void prefTrigger::doEvent()
{
    if (std::exchange(used, true))
        return;
    if (delay > 0)
        start(completeAfterDelay());
    else
        completeEvent();
}

void prefTrigger::completeEvent()
{
    saveManager::SetInt(playerPref, setTo);
}

void prefTrigger::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag(triggerTag))
        fireIf(trigger::colliderTrigger);
}

void prefTrigger::fireIf(trigger moment)
{
    if (triggerType == moment)
        doEvent();
}

Routine prefTrigger::completeAfterDelay()
{
    co_await seconds(delay);
    completeEvent();
}
