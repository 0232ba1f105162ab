/*
 * Steers an orb towards `target` and, once it has been sent somewhere, counts down to its burst.
 * The player's touch and the three setters write `target`, and update() moves the orb towards it
 * each frame while `canFollow` is set. The touch sets that flag after a delay and
 * setPositionTarget() sets it at once, but the other two setters leave it as it is. Each setter
 * goes through setCrystalTarget(), whose routine ends by destroying the orb.
 */
#include "world/orb/quelliumPickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "player/controls/playerControls.h"
#include "world/orb/quelliumAltar.h"

namespace {

const Registered<quelliumPickup, moveQuellium> registered;

constexpr float leadDistance = 5;
constexpr float followRate = 0.75f;
constexpr float jitterInterval = 0.25f;
constexpr float jitterReach = 0.5f;
constexpr float burstTime = 0.25f;

float jitter()
{
    return Random::range(-jitterReach, jitterReach);
}

} // namespace

void quelliumPickup::describe(Type<quelliumPickup>& type)
{
    type.field("quelliumSound", &quelliumPickup::quelliumSound)
        .field("explosionParticle", &quelliumPickup::explosionParticle)
        .field("followDelay", &quelliumPickup::followDelay)
        .field("explosionDelay", &quelliumPickup::explosionDelay)
        .field("activateAfterExplosion", &quelliumPickup::activateAfterExplosion)
        .field("invisibleIfPlayerDeactivated", &quelliumPickup::invisibleIfPlayerDeactivated)
        .field("pointLight", &quelliumPickup::pointLight)
        .state("canFollow", &quelliumPickup::canFollow)
        .state("invisible", &quelliumPickup::invisible);
}

Ref<quelliumPickup> quelliumPickup::of(const Collider& collider)
{
    return collider.object().hasTag("Quellium") ? collider.object().get<quelliumPickup>() : nullptr;
}

void quelliumPickup::onTriggerEnter(Collider& other)
{
    // Any target blocks the pickup, so an orb that already follows her or has been sent away
    // cannot be taken again.
    if (target || !other.object().hasTag("Player"))
        return;
    target = other.object();
    get<AudioSource>()->playOneShot(quelliumSound);
    start(delayFollow());
}

Routine quelliumPickup::delayFollow()
{
    co_await seconds(followDelay);
    canFollow = true;
}

void quelliumPickup::setSpecialTarget(Ref<SceneObject> other, Ref<quelliumAltar> alt)
{
    targetAltar = alt;
    setCrystalTarget(other);
}

void quelliumPickup::setPositionTarget(Ref<SceneObject> other)
{
    canFollow = true;
    setCrystalTarget(other);
}

void quelliumPickup::setCrystalTarget(Ref<SceneObject> other)
{
    target = other;
    useOffset = false;
    start(doDelay());
}

Routine quelliumPickup::doDelay()
{
    // The time to fly is fixed and does not depend on arrival. With the default delay of 1 the orb
    // is gone after 1.25 seconds, wherever it has got to.
    co_await seconds(explosionDelay);
    if (explosionParticle)
        instantiate(*explosionParticle, object().position());
    co_await seconds(burstTime);
    if (activateAfterExplosion)
        activateAfterExplosion->setActive(true);
    else if (targetAltar)
        targetAltar->activateWeapon();
    object().destroy();
}

void quelliumPickup::update()
{
    if (canFollow && target)
        follow();
    if (invisibleIfPlayerDeactivated && playerControls::player)
        matchPlayerVisibility();
}

void quelliumPickup::follow()
{
    const Vec3 goal = target->position() + target->forward() * (useOffset ? leadDistance : 0) + randPos;
    // Covers a share of the gap that is left, so the orb slows down as it gets closer. At 60
    // frames a second that is 0.75 / 60 = 0.0125 of the gap per frame.
    object().setPosition(lerp(object().position(), goal, followRate * Time::delta()));
    randCounter += Time::delta();
    if (randCounter > jitterInterval) {
        randCounter = 0;
        randPos = {jitter(), jitter(), jitter()};
    }
}

void quelliumPickup::matchPlayerVisibility()
{
    // `invisible` holds the state applied last, so the renderers are looked up only on a change.
    // An active player and a visible orb compare as true != false and return here; once she is
    // inactive, false != false lets the switch go ahead.
    if (playerControls::player->isActive() != invisible)
        return;
    invisible = !invisible;
    const auto look = object().getAllBelow<Renderer>();
    // With nothing to show, its light stays as it is too.
    if (look.empty())
        return;
    for (const Ref<Renderer>& part : look)
        part->setEnabled(!invisible);
    if (pointLight)
        pointLight->setEnabled(!invisible);
}

void moveQuellium::describe(Type<moveQuellium>& type)
{
    type.field("targetQuellium", &moveQuellium::targetQuellium);
}

void moveQuellium::update()
{
    if (activated || !targetQuellium || !targetQuellium->isActive())
        return;
    // Set before the call, because each call would start another countdown to the burst.
    activated = true;
    targetQuellium->get<quelliumPickup>()->setPositionTarget(object());
}
