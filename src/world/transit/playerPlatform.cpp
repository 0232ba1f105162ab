/*
 * Holds its object at a fixed offset from platformToFollow and makes a player inside its volume a
 * child of that object, so that she moves with it. The offset is measured once, at the start, and
 * each update applies it again.
 */
#include "world/transit/playerPlatform.h"

#include "engine/physics/Collider.h"
#include "player/health/playerHealth.h"

namespace {

const Registered<playerPlatform> registered;

} // namespace

void playerPlatform::describe(Type<playerPlatform>& type)
{
    type.field("platformToFollow", &playerPlatform::platformToFollow);
}

void playerPlatform::onStart()
{
    if (platformToFollow)
        offset = object().position() - platformToFollow->position();
}

void playerPlatform::update()
{
    if (platformToFollow)
        object().setPosition(platformToFollow->position() + offset);
}

void playerPlatform::onTriggerStay(Collider& other)
{
    SceneObject& rider = other.object();
    // Contact is reported for as long as it lasts, so the parent test attaches her once a ride. A
    // dying player is not picked up.
    if (rider.hasTag("Player") && rider.parent() != object() && !rider.get<playerHealth>()->m_Dying) {
        rider.setParent(object());
        Log::info("Player is now on platform!");
    }
}

void playerPlatform::onTriggerExit(Collider& other)
{
    SceneObject& rider = other.object();
    // Only its own rider: she may already stand on the next platform, or be carried by something else.
    if (rider.hasTag("Player") && rider.parent() == object()) {
        rider.setParent(nullptr);
        rider.keepAcrossLoads();
    }
}
