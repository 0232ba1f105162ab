#pragma once

#include "game.h"

// What every kind of hit does to a creature besides the damage.
namespace hitReactions {

void pushBack(SceneObject& target, Vec3 direction);
// The creature may turn on the player.
void blamePlayer(SceneObject& target);

} // namespace hitReactions
