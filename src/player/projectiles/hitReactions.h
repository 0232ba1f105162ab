#pragma once

#include "game.h"

// What every kind of hit does to a creature besides the damage.
namespace hitReactions {

// What a struck part belongs to: the nearest of it and the objects above it that is tagged "Enemy" or "Creature", or
// else the part itself. A shot on a limb or a shell moves, wakes and angers the whole creature or machine.
SceneObject& wholeOf(SceneObject& struck);

void pushBack(SceneObject& target, Vec3 direction);
// The creature may turn on the player.
void blamePlayer(SceneObject& target);

} // namespace hitReactions
