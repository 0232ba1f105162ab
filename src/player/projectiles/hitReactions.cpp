/*
 * Finds the object that a hit belongs to and delivers the side effects of the hit. The push needs
 * an enemyKickback on the target itself, and the blame needs a player; without them nothing
 * happens.
 */
#include "player/projectiles/hitReactions.h"

#include "creatures/health/enemyKickback.h"
#include "player/controls/playerControls.h"

SceneObject& hitReactions::wholeOf(SceneObject& struck)
{
    for (SceneObject* part = &struck; part; part = part->parent().get())
        if (part->hasTag("Enemy") || part->hasTag("Creature"))
            return *part;
    return struck;
}

void hitReactions::pushBack(SceneObject& target, Vec3 direction)
{
    if (const Ref<enemyKickback> kickback = target.get<enemyKickback>())
        kickback->addKickback(direction);
}

void hitReactions::blamePlayer(SceneObject& target)
{
    if (playerControls::player)
        target.send("checkForHurtAggro", playerControls::player);
}
