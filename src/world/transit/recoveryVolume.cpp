/*
 * Sends a player who enters the volume to a point 1.4 units above the target, faces her along a
 * set yaw, starts a fade and passes on the damage.
 */
#include "world/transit/recoveryVolume.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<recoveryVolume> registered;

constexpr Vec3 aboveFloor{0, 1.4f, 0};

} // namespace

void recoveryVolume::describe(Type<recoveryVolume>& type)
{
    type.field("target", &recoveryVolume::target)
        .field("yRotation", &recoveryVolume::yRotation)
        .field("damage", &recoveryVolume::damage);
}

void recoveryVolume::onTriggerEnter(Collider& other)
{
    SceneObject& player = other.object();
    if (!player.hasTag("Player"))
        return;
    player.get<playerControls>()->playerFellThroughMap();
    // Comes after playerFellThroughMap, so that the target overrides any position set there.
    if (target)
        player.setPosition(target->position() + aboveFloor);
    player.setEulerAngles({0, yRotation, 0});
    if (faderManager::fader)
        faderManager::fader->alphaOneFadeIn();
    // At zero damage she is moved without a hit.
    if (damage > 0)
        player.send("gotHit", damage);
}
