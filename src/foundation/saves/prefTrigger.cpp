#include "foundation/saves/prefTrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/events/StaticComponentEvents.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<prefTrigger> registered;

// On the relay, since the trigger's own object may be switched off (that is when an onDisable one fires) or gone by
// the time the key is due.
Routine writeAfter(float delay, std::string key, int value)
{
    co_await seconds(delay);
    saveManager::SetInt(key, value);
}

} // namespace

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
    if (!(delay > 0))
        completeEvent();
    else if (const Ref<StaticComponentEvents> relay = StaticComponentEvents::Instance())
        relay->start(writeAfter(delay, playerPref, setTo));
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
