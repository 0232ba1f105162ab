/*
 * Moves the walking bombs, turns the snail and its bombers, and tracks whether the player is
 * inside a hiding spot. In each frame a bomber settles its fall, turns its back to the player,
 * drives backward at her and measures the gap. Nearness, a hit and old age all end in doDestroy,
 * which leaves the explosion behind. The trigger only keeps playerHere up to date.
 */
#include "creatures/bosses/snailParts.h"

#include "creatures/steering.h"
#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<snailBomber, snailPlayerTrigger> registered;

constexpr float groundedFall = -0.5f;
constexpr float fallRate = 3;
constexpr float touchDistance = 1.5f;
constexpr float armingDistance = 6;
constexpr float blastDistance = 4;

} // namespace

void turnToPlayer(SceneObject& snail, float turnSpeed)
{
    // The heading runs from the player to the snail, so its back ends up towards her; chase relies
    // on this when it drives along minus forward.
    const Quat away = steering::heading(snail.position() - playerControls::player->position());
    snail.setRotation(slerp(snail.rotation(), away, steering::shareThisFrame(Time::physicsStep * turnSpeed)));
}

void snailBomber::describe(Type<snailBomber>& type)
{
    type.field("moveSpeed", &snailBomber::moveSpeed)
        .field("turnSpeed", &snailBomber::turnSpeed)
        .field("lifeTime", &snailBomber::lifeTime)
        .field("explosionObject", &snailBomber::explosionObject)
        .state("canExplode", &snailBomber::canExplode)
        .message("gotHit", &snailBomber::gotHit);
}

void snailBomber::onCreate()
{
    controller = get<CharacterController>();
    Log::info("Start called, should have received controller");
}

void snailBomber::update()
{
    if (!controller)
        Log::warning("controller was not set");
    else if (playerControls::player)
        chase(*playerControls::player);

    lifeCounter += Time::delta();
    if (lifeCounter > lifeTime)
        doDestroy();
}

void snailBomber::chase(const SceneObject& target)
{
    gravity = controller->isGrounded() ? groundedFall : gravity - fallRate * Time::delta();
    turnToPlayer(object(), turnSpeed);
    controller->move((-object().forward() * moveSpeed).withY(gravity) * Time::delta());

    const float gap = distance(object().position(), target.position());
    if (gap < (canExplode ? blastDistance : touchDistance))
        doDestroy();
    // Once set it stays set: a bomber that starts 3 away goes off only below 1.5, but after it has
    // been beyond 6 it goes off below 4.
    canExplode |= gap > armingDistance;
}

void snailBomber::doDestroy()
{
    // chase and the lifetime check can both get here in one update, so only the first call may
    // leave an explosion.
    if (std::exchange(exploded, true))
        return;
    instantiate(*explosionObject, object().position());
    object().destroy();
}

void snailPlayerTrigger::describe(Type<snailPlayerTrigger>& type)
{
    type.state("playerHere", &snailPlayerTrigger::playerHere);
}

void snailPlayerTrigger::onTriggerEnter(Collider& other)
{
    if (playerControls::player == other.object())
        playerHere = true;
}

void snailPlayerTrigger::onTriggerExit(Collider& other)
{
    if (playerControls::player == other.object())
        playerHere = false;
}
