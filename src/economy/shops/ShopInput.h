#pragma once

#include "game.h"

// The presses that every shop screen answers. None reaches a screen that lies under the pause menu or another panel.
namespace ShopInput {

bool pressed(const Component& screen, const char* action);
bool cancelled(const Component& screen);
// The Escape key itself (a phone's back key), not the actions that it drives among others.
bool escaped(const Component& screen);

} // namespace ShopInput
