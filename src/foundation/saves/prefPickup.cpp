/*
 * Ties a collectable to an integer save key. On start it either shows itself as already collected
 * or, if so configured, collects at once without the particle; otherwise it waits for a body
 * tagged Player. Both ways of collecting go through one event, which writes the key and then swaps
 * the objects.
 */
#include "foundation/saves/prefPickup.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"

static const Registered<prefPickup> registered;

void prefPickup::describe(Type<prefPickup>& type)
{
    type.field("pref", &prefPickup::pref)
        .field("setTo", &prefPickup::setTo)
        .field("callEventIfAlreadySet", &prefPickup::callEventIfAlreadySet)
        .field("callOnStart", &prefPickup::callOnStart)
        .field("breakParticle", &prefPickup::breakParticle)
        .field("activateObject", &prefPickup::activateObject)
        .message("doEvent", &prefPickup::doEvent);
}

void prefPickup::doEvent(bool useParticle)
{
    if (useParticle && breakParticle)
        instantiate(*breakParticle, object().position());
    saveManager::SetInt(pref, setTo);
    showAsCollected();
}

void prefPickup::onStart()
{
    // Restoring writes nothing: a later pickup may have raised the key since.
    if (callEventIfAlreadySet && saveManager::GetInt(pref) >= setTo)
        showAsCollected();
    else if (callOnStart)
        doEvent(false);
}

void prefPickup::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        doEvent(true);
}

// Changes the scene but not the key, so that restoring on start can share it with a real pickup.
void prefPickup::showAsCollected()
{
    if (activateObject)
        activateObject->setActive(true);
    object().setActive(false);
}
