/*
 * Switches a list of objects on while one input type is in use and off otherwise. The event comes
 * with each poll even when nothing changed, so a listed object that other code switched is put
 * back by the next one.
 */
#include "ui/input/ActivateOnControllerType.h"

static const Registered<ActivateOnControllerType> registered;

void ActivateOnControllerType::describe(Type<ActivateOnControllerType>& type)
{
    type.field("m_Type", &ActivateOnControllerType::m_Type)
        .field("m_ObjectsToEnable", &ActivateOnControllerType::m_ObjectsToEnable)
        .field("ignoreForMobile", &ActivateOnControllerType::ignoreForMobile);
}

void ActivateOnControllerType::onEnable()
{
    controllerTypeManager::Event_ActiveControllerTypeChanged.add(this, &ActivateOnControllerType::apply);
    // The next event may be a poll away; until then the objects would show the state of an older
    // type.
    apply(controllerTypeManager::controllerType());
}

void ActivateOnControllerType::onDisable()
{
    controllerTypeManager::Event_ActiveControllerTypeChanged.remove(this);
}

void ActivateOnControllerType::apply(controllerTypeManager::controllerTypes active)
{
    if (ignoreForMobile)
        return;
    for (const Ref<SceneObject>& shown : m_ObjectsToEnable)
        if (shown)
            shown->setActive(active == m_Type);
}
