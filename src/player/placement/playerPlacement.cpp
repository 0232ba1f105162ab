/*
 * Places, turns and holds the player by timed routines. staticPlayerPosition and delayPlayerMove
 * start theirs when they first run, stopPlayerMove when a matching object enters its trigger. They
 * share the player through playerControls, and the first also tells the pod, if there is one, that
 * the player is not in it.
 */
#include "player/placement/playerPlacement.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"

static const Registered<staticPlayerPosition, delayPlayerMove, stopPlayerMove> registered;

void staticPlayerPosition::describe(Type<staticPlayerPosition>& type)
{
    type.field("playerRotation", &staticPlayerPosition::playerRotation)
        .field("delayMove", &staticPlayerPosition::delayMove);
}

Routine staticPlayerPosition::placePlayer()
{
    // Waiting for the end of the frame lets other components start first, so the player and the
    // pod are looked up after that.
    co_await endOfFrame();
    const auto player = playerControls::player;
    // A scene that is only being looked at has no player.
    if (!player)
        co_return;
    if (const auto pod = podManager::pod())
        pod->checkpointOverride();
    player->setPosition(object().position());
    player->setEulerAngles(playerRotation);

    co_await seconds(delayMove);
    // The pod is looked up afresh, as it may have changed during the wait. This routine only gives
    // movement back; it does not take it away, so before this point the player is as free as other
    // code left it.
    if (const auto pod = podManager::pod())
        pod->playerHere = false;
    playerControls::ofPlayer().playerCanMove(true);
    player->get<playerWeapons>()->unholsterWeapon();
}

void delayPlayerMove::describe(Type<delayPlayerMove>& type)
{
    type.field("delay", &delayPlayerMove::delay)
        .field("yRotation", &delayPlayerMove::yRotation)
        .field("targetPos", &delayPlayerMove::targetPos)
        .field("targetTransform", &delayPlayerMove::targetTransform);
}

Routine delayPlayerMove::movePlayer()
{
    co_await seconds(delay);
    if (const auto player = playerControls::player) {
        // The target is read after the delay, so a moving one is met where it is by then. Pitch
        // and roll are set to 0.
        player->setPosition(targetTransform ? targetTransform->position() : targetPos);
        player->setEulerAngles({0, yRotation, 0});
    }
}

void stopPlayerMove::describe(Type<stopPlayerMove>& type)
{
    type.field("targetTag", &stopPlayerMove::targetTag)
        .field("delay", &stopPlayerMove::delay)
        .state("used", &stopPlayerMove::used);
}

void stopPlayerMove::onTriggerEnter(Collider& other)
{
    // The tag is tested first, so that other objects passing through do not use up the single
    // hold.
    if (other.object().hasTag(targetTag) && !std::exchange(used, true))
        start(holdPlayer());
}

Routine stopPlayerMove::holdPlayer()
{
    playerControls::ofPlayer().playerCanMove(false);
    co_await seconds(delay);
    playerControls::ofPlayer().playerCanMove(true);
}
