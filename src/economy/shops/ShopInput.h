#pragma once

#include "game.h"

// The presses that every shop screen answers. None reaches a screen that lies under the pause menu or another panel.
namespace ShopInput {

bool pressed(const Component& screen, const char* action);
bool cancelled(const Component& screen);

} // namespace ShopInput
