/*
 * Fires a hook along the gun's forward ray and acts on what it meets. doGrapple picks one of three
 * routines, and each runs launch, flyHook, its own middle part and coolDown in that order.
 * usingHook is set in launch and cleared at the end of coolDown, which keeps shots from
 * overlapping. The routines share hookTargetPos, holdHook and cargo with lateUpdate, which pins
 * the hook, drags the pickup and draws the line. ResetGrapplingHook cuts a shot short and puts the
 * shared state back.
 */
#include "player/gadgets/grapplingHook.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<grapplingHook> registered;

constexpr float lineWidth = 0.025f;
constexpr float blinkTime = 0.1f;
// Units a second.
constexpr float hookSpeed = 60;
constexpr float pullSpeed = 90;
// Floor for hookDistance, which flyHook and pullPlayer divide by; a hook already at its goal would
// otherwise give a division by zero.
constexpr float shortestFlight = 0.01f;
constexpr float recoilTime = 0.25f;
constexpr float biteTime = 0.25f;
constexpr float turnaroundTime = 0.1f;
constexpr float coolTime = 0.25f;

// An edited level is read within the levels sold: a negative one would turn the miss flight round, and a huge one
// would overflow.
float requiredDist()
{
    // Level 0 reaches 50 units and each level adds 10, so level 3 reaches 80.
    return static_cast<float>(saveManager::GetLevel("grapplingDistance") * 10 + 50);
}

// These tags match the branches in doGrapple. A tag added only here would blink the lock and then
// fire a plain miss.
bool canGrab(const SceneObject& other)
{
    const std::string& tag = other.tag();
    return tag == "GrapplePoint" || tag == "GrappleSwing" || tag == "Enemy" || tag == "Pickup";
}

} // namespace

void grapplingHook::describe(Type<grapplingHook>& type)
{
    type.field("hook", &grapplingHook::hook)
        .field("player", &grapplingHook::player)
        .field("hookPos", &grapplingHook::hookPos)
        .field("lineMaterial", &grapplingHook::lineMaterial)
        .field("shotSound", &grapplingHook::shotSound)
        .field("hookSound", &grapplingHook::hookSound)
        .field("winchSound", &grapplingHook::winchSound)
        .field("puff", &grapplingHook::puff)
        .field("lockSprite", &grapplingHook::lockSprite)
        .field("lineLength", &grapplingHook::lineLength)
        .state("usingHook", &grapplingHook::usingHook)
        .state("holdHook", &grapplingHook::holdHook)
        .state("lockedOn", &grapplingHook::lockedOn);
}

void grapplingHook::onStart()
{
    audioSrc = get<AudioSource>();
    lineRend = object().add<LineRenderer>();
    lineRend->setMaterial(lineMaterial);
    lineRend->startWidth = lineRend->endWidth = lineWidth;
    lineRend->setPointCount(lineLength);
}

void grapplingHook::lateUpdate()
{
    // The hook shares a parent with the muzzle, so it has to be put back on the target each frame
    // while the player is pulled. This comes first because the cargo and the line below read the
    // hook's position.
    if (holdHook && hookTargetPos)
        hook->setPosition(hookTargetPos->position());
    if (cargo)
        cargo->setPosition(hook->position());
    drawLine();
    blinkLock();
}

// Both the lock sprite and the shot use this ray, so they test the same line.
Ray grapplingHook::aim() const
{
    return {hookPos->position(), object().forward()};
}

void grapplingHook::drawLine()
{
    lineRend->setEnabled(static_cast<bool>(hookTargetPos));
    if (!hookTargetPos)
        return;
    for (int i = 0; i < lineLength; ++i) {
        // Spreads the points evenly from muzzle to hook: with lineLength 5, point 2 lies at 2 / 4
        // = 0.5, halfway.
        const float along = inverseLerp(0, static_cast<float>(lineLength - 1), static_cast<float>(i));
        lineRend->setPoint(i, lerp(hookPos->position(), hook->position(), along));
    }
}

void grapplingHook::blinkLock()
{
    const auto hit = Physics::raycast(aim());
    lockedOn = hit && canGrab(hit->object()) && hit->distance < requiredDist();
    if (!lockedOn) {
        lockSprite->setEnabled(false);
        return;
    }
    // Toggles once more than 0.1 s has built up. With frames of 0.03 s that is every fourth one,
    // at 0.12 s.
    lockCounter += Time::delta();
    if (lockCounter > blinkTime) {
        lockCounter = 0;
        lockSprite->setEnabled(!lockSprite->isEnabled());
    }
}

void grapplingHook::doGrapple()
{
    const auto hit = Physics::raycast(aim());
    if (!hit) {
        if (!usingHook)
            start(grappleToNothing(object().position() + object().forward() * requiredDist()));
        Log::info("Didn't find anything to grapple to");
        return;
    }

    SceneObject& target = hit->object();
    // A hit at or beyond the range fires nothing, unlike a ray that meets nothing, which sends the
    // hook out to full range.
    if (hit->distance >= requiredDist() || target.parent() == player || usingHook)
        return;
    // The arguments are where the player is taken and how near the target ends the pull. From 32
    // units straight below a grapple point the player heads for 2 below it, but stops once less
    // than 3 away. A swing point's goal lies 4 below with a limit of 1, so that pull from below
    // runs its full time.
    if (target.hasTag("GrapplePoint"))
        start(grappleToPoint(target, target.position() + Vec3::down * 2, 3, false));
    else if (target.hasTag("GrappleSwing"))
        start(grappleToPoint(target, target.position() + Vec3::down * 4, 1, true));
    else if (target.hasTag("Enemy"))
        start(grappleToPoint(target, target.position() + object().up(), 4, false));
    else if (target.hasTag("Pickup"))
        start(grappleToPickup(target));
    else
        start(grappleToNothing(hit->point));
}

Routine grapplingHook::grappleToPoint(Ref<SceneObject> target, Vec3 playerEndPos, float endDist, bool addVel)
{
    const Ref<playerControls> controls = player->get<playerControls>();
    // Kept from the moment of the shot, since the gun may turn before the swing velocity is added.
    // The anchor below is likewise fixed, so the pull can finish even if the target moves or goes.
    const Vec3 hookForward = object().forward();
    const Vec3 targetGrapplePos = target->position();
    Log::error("Using Hook");
    // Lets the player be drawn up to the target without the two colliding.
    Physics::ignorePair(*player->get<CharacterController>(), *target->get<Collider>());
    co_await launch(target, targetGrapplePos);
    co_await flyHook(target, targetGrapplePos);

    // The target may have been destroyed while the hook flew.
    if (target && saveManager::GetInt("grappleStun") > 0)
        target->broadcast("doStun");
    audioSrc->playOneShot(hookSound);
    holdHook = true;
    co_await seconds(biteTime);

    Log::error("Disable Gravity");
    // Falling would work against the positions set by pullPlayer. ResetGrapplingHook turns gravity
    // on again if this routine is stopped before it can.
    controls->setGravityState(false);
    startWinch();
    co_await pullPlayer(playerEndPos, targetGrapplePos, endDist);

    Log::error("Enable Gravity");
    controls->setGravityState(true);
    if (addVel)
        controls->addSwingVelocity(hookForward);
    co_await coolDown();
    Log::error("Not Using Hook");
}

Routine grapplingHook::grappleToPickup(Ref<SceneObject> target)
{
    const Vec3 goal = target->position();
    co_await launch(target, goal);
    co_await flyHook(target, goal);
    // It is dragged rather than parented, since whatever has been below the player outlives its scene.
    cargo = target;
    co_await retract();
    // Leaves the pickup at the muzzle before coolDown lets go of it. It may already be gone by
    // now.
    if (cargo)
        cargo->setPosition(hookPos->position());
    co_await coolDown();
}

Routine grapplingHook::grappleToNothing(Vec3 position)
{
    // With no target, the hook itself serves as the line's end, because drawLine shows nothing
    // while hookTargetPos is empty.
    co_await launch(hook, position);
    co_await flyHook(nullptr, position);
    co_await retract();
    co_await coolDown();
}

Routine grapplingHook::launch(Ref<SceneObject> lineEnd, Vec3 goal)
{
    usingHook = true;
    puff->play();
    // Runs beside the flight, so the recoil does not hold the hook back.
    start(shootAnim());
    audioSrc->playOneShot(shotSound);
    hookTargetPos = lineEnd;
    // Measured once and used for the flight out, the pull and the way back. At 30 units the flight
    // takes 30 / 60 = 0.5 s and the pull at most 30 / 90 = 0.33 s.
    hookDistance = std::max(distance(hook->position(), goal), shortestFlight);
    co_await endOfFrame();
}

Routine grapplingHook::shootAnim()
{
    get<Animator>()->setBool("shoot", true);
    co_await seconds(recoilTime);
    get<Animator>()->setBool("shoot", false);
}

Routine grapplingHook::flyHook(Ref<SceneObject> target, Vec3 goal)
{
    // A target that goes while the hook flies leaves the hook where it is, and the flight runs out its time.
    const bool follows = static_cast<bool>(target);
    for (float goTime = 0; goTime < 1;) {
        goTime += Time::delta() * hookSpeed / hookDistance;
        if (target)
            goal = target->position();
        // Each step starts from the hook's present position, so the hook speeds up: over 30 units
        // with 0.02 s frames, the first covers 4% of the gap, the second 8% of what is left. For
        // the same reason a paused frame must be skipped, or the hook would creep on.
        if (Time::delta() > 0 && (target || !follows))
            hook->setPosition(lerp(hook->position(), goal, goTime));
        co_await endOfFrame();
    }
}

Routine grapplingHook::pullPlayer(Vec3 playerEndPos, Vec3 anchor, float endDist)
{
    const Vec3 playerOrigPos = player->position();
    float goTime = 0;
    // Takes at least one step, even when the player is already within endDist. The start is fixed
    // here, so the motion is even, unlike the hook's.
    do {
        goTime += Time::delta() * pullSpeed / hookDistance;
        player->setPosition(lerp(playerOrigPos, playerEndPos, goTime));
        co_await endOfFrame();
    } while (goTime < 1 && distance(player->position(), anchor) >= endDist);
}

Routine grapplingHook::retract()
{
    audioSrc->playOneShot(hookSound);
    co_await seconds(turnaroundTime);
    startWinch();
    // Passing the muzzle as the target makes the hook chase it while the player moves.
    co_await flyHook(hookPos, hookPos->position());
}

// The hook is stowed at once, but usingHook stays set for another 0.25 s and turns new shots away.
Routine grapplingHook::coolDown()
{
    stowHook();
    co_await seconds(coolTime);
    usingHook = false;
    puff->stop();
}

void grapplingHook::startWinch()
{
    // Played as the source's clip rather than as a one-shot, so that stowHook can stop it.
    audioSrc->clip = winchSound;
    audioSrc->play();
}

void grapplingHook::stowHook()
{
    audioSrc->stopClip();
    holdHook = false;
    // Hides the line from the next drawLine on.
    hookTargetPos = nullptr;
    cargo = nullptr;
    hook->setLocalPosition(hookPos->localPosition());
}

void grapplingHook::ResetGrapplingHook()
{
    // Does nothing between shots. Otherwise it must undo by hand whatever the stopped routines
    // would have finished: gravity, the shoot flag, the hook and the puff.
    if (!std::exchange(usingHook, false))
        return;
    stopAllRoutines();
    player->get<playerControls>()->setGravityState(true);
    get<Animator>()->setBool("shoot", false);
    stowHook();
    puff->stop();
}
