/*
 * Lifts a player who steps on the pad, darkens the screen, and moves her above the target before
 * the view returns. The trigger starts one routine that runs the timed sequence, while update does
 * the pulling for as long as teleporting is set.
 */
#include "world/transit/teleporter.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<teleporter> registered;

constexpr Vec3 abovePad{0, 2.5f, 0};
constexpr float pullRate = 8;
constexpr float liftTime = 1.5f;
constexpr float fadeSpeed = 2;
constexpr float darkTime = 1.2f;
constexpr float blockTime = 4;

} // namespace

void teleporter::describe(Type<teleporter>& type)
{
    type.field("targetTeleporter", &teleporter::targetTeleporter)
        .field("teleportParticle", &teleporter::teleportParticle)
        .field("yRotation", &teleporter::yRotation)
        .field("useRotation", &teleporter::useRotation)
        .state("canTeleport", &teleporter::canTeleport)
        .state("teleporting", &teleporter::teleporting)
        .message("resetCanTeleport", &teleporter::resetCanTeleport);
}

void teleporter::onTriggerEnter(Collider& other)
{
    if (!canTeleport || teleporting || !other.object().hasTag("Player"))
        return;
    if (!targetTeleporter)
        return Log::warning("No teleporter set as target! [{}]", object().path());

    // The partner is blocked for 4 seconds from departure. The ride takes 1.5 + 1.2 = 2.7, which
    // leaves about 1.3 after arrival. A target without a teleporter only earns a warning, since
    // the ride needs no more than its position.
    if (const auto partner = targetTeleporter->get<teleporter>())
        partner->resetCanTeleport();
    else
        Log::warning("Target Teleporter has no teleporter script attached! [{}]", targetTeleporter->path());
    start(doTeleport(other.object()));
    if (teleportParticle)
        instantiate(*teleportParticle, object().position());
}

void teleporter::resetCanTeleport()
{
    start(resetDelay());
}

Routine teleporter::resetDelay()
{
    canTeleport = false;
    co_await seconds(blockTime);
    canTeleport = true;
}

Routine teleporter::doTeleport(Ref<SceneObject> other)
{
    teleportTarget = other;
    teleporting = true;
    const auto controls = other->get<playerControls>();
    controls->lockPlayerAndCamera();
    co_await seconds(liftTime);

    // The fader is shared, so its own speed is kept here and put back once the fade in has been
    // asked for.
    const float ownFadeSpeed = std::exchange(faderManager::fader->fadeSpeed, fadeSpeed);
    faderManager::fader->doFadeOut();
    co_await seconds(darkTime);

    // Cleared before the move, or the next update would pull her back towards this pad.
    teleporting = false;
    other->setPosition(targetTeleporter->position() + abovePad);
    if (useRotation)
        other->setEulerAngles(other->eulerAngles().withY(yRotation));
    faderManager::fader->doFadeIn();
    faderManager::fader->fadeSpeed = ownFadeSpeed;
    controls->unlockPlayerAndCamera();
}

void teleporter::update()
{
    // At 60 frames a second each frame covers 8/60, about 13 percent, of the distance left, so the
    // lift starts fast and settles gently.
    if (teleporting)
        teleportTarget->setPosition(
            lerp(teleportTarget->position(), object().position() + abovePad, pullRate * Time::delta()));
}
