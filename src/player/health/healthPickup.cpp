/*
 * Measures the distance to the player about ten times a second and, once it is under 2 units,
 * sends the healing, spawns the optional particle and hides the object.
 */
#include "player/health/healthPickup.h"

#include "player/controls/playerControls.h"

namespace {

const Registered<healthPickup> registered;

constexpr float checkInterval = 0.1f;
constexpr float reach = 2;
constexpr float healing = 10;

} // namespace

void healthPickup::describe(Type<healthPickup>& type)
{
    type.field("breakParticle", &healthPickup::breakParticle).state("pickedUp", &healthPickup::pickedUp);
}

void healthPickup::onEnable()
{
    pickedUp = false;
    counter = 0;
}

void healthPickup::physicsUpdate()
{
    counter += Time::delta();
    if (pickedUp || counter < checkInterval)
        return;
    counter = 0;
    const auto player = playerControls::player;
    if (!player || distance(player->position(), object().position()) >= reach)
        return;

    pickedUp = true;
    player->send("gotHealth", healing);
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    // Hidden rather than destroyed, so that showing it again runs onEnable, which rearms it.
    object().setActive(false);
}
