/*
 * Launches a platform from the gun and looks after it until it is gone. holoPlatform records
 * whether the player is in its trigger, and spawnPlatform asks it before replacing the old
 * platform. While targetPlatform exists, update moves and ages it; afterwards it regrows the cube
 * on the gun. Both phases use goTime as their progress.
 */
#include "player/gadgets/platformGun.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<platformGun, holoPlatform> registered;

constexpr float flightLength = 10;
// A flight takes a third of a second whatever its length.
constexpr float flightsPerSecond = 3;
constexpr float shrinkTime = 0.51f;
constexpr float regrowthPerSecond = 2;
constexpr Vec3 cubeScale{0.02f, 0.01f, 0.02f};

} // namespace

void holoPlatform::describe(Type<holoPlatform>& type)
{
    type.state("playerHere", &holoPlatform::playerHere);
}

void holoPlatform::onTriggerEnter(Collider& other)
{
    if (&other.object() == playerControls::player.get())
        playerHere = true;
}

void holoPlatform::onTriggerExit(Collider& other)
{
    if (&other.object() == playerControls::player.get())
        playerHere = false;
}

void platformGun::describe(Type<platformGun>& type)
{
    type.field("cam", &platformGun::cam)
        .field("spawnPos", &platformGun::spawnPos)
        .field("cubeModel", &platformGun::cubeModel)
        .field("platform", &platformGun::platform)
        .field("endSound", &platformGun::endSound);
}

bool platformGun::spawnPlatform()
{
    if (targetPlatform) {
        // Checked before anything changes, so a refused launch leaves the old platform and the
        // cube as they were.
        if (targetPlatform->getBelow<holoPlatform>(Search::all)->isPlayerHere())
            return false;
        // Out of the way of the ray at once.
        targetPlatform->setActive(false);
        targetPlatform->destroy();
    }
    cubeModel->setActive(false);
    const auto obstacle = Physics::raycast({object().position(), cam->forward()}, flightLength);

    startPos = spawnPos->position();
    targetPlatform = instantiate(*platform, startPos);
    // Size level 2 gives 2 * 0.125 + 0.4 = 0.65 of full scale.
    targetPlatform->setLocalScale(Vec3::one *
                                  (static_cast<float>(saveManager::GetInt("platformSize")) * 0.125f + 0.4f));
    endPos = obstacle ? obstacle->point : startPos + cam->forward() * flightLength;

    goTime = 0;
    lifeTime = 0;
    // Time level 2 gives 2 * 2 + 6 = 10 seconds.
    platformLife = static_cast<float>(2 * saveManager::GetInt("platformTime") + 6);
    canDestroy = true;
    return true;
}

void platformGun::update()
{
    if (targetPlatform)
        tendPlatform();
    else
        regrowCube();
}

void platformGun::tendPlatform()
{
    // goTime goes on growing past 1, so staying at endPos relies on lerp holding at its end.
    if (const Vec3 place = lerp(startPos, endPos, goTime); place != targetPlatform->position())
        targetPlatform->setPosition(place);
    goTime += flightsPerSecond * Time::delta();
    lifeTime += Time::delta();
    // The platform still exists while it shrinks, so canDestroy keeps the sound and the removal
    // from starting again each frame.
    if (lifeTime > platformLife && std::exchange(canDestroy, false))
        platformDestroy();
}

void platformGun::platformDestroy()
{
    targetPlatform->getBelow<Animator>()->setBool("scaleDown", true);
    get<AudioSource>()->playOneShot(endSound);
    targetPlatform->destroyAfter(shrinkTime);
}

void platformGun::regrowCube()
{
    // The first frame without a platform: goTime still holds the flight's progress and must
    // restart, or the cube would appear at full size. Regrowing then takes half a second.
    if (!cubeModel->isActiveSelf()) {
        cubeModel->setActive(true);
        goTime = 0;
    }
    goTime += regrowthPerSecond * Time::delta();
    cubeModel->setLocalScale(lerp(Vec3::zero, cubeScale, goTime));
}
