/*
 * Lets a press through to a shop screen only while the game is not paused and the screen's object
 * has the panel input; a cancel may come from either of two actions.
 */
#include "economy/shops/ShopInput.h"

#include "engine/input/Input.h"
#include "ui/panels/uiManagement.h"
#include "ui/pause/pauseManager.h"

bool ShopInput::pressed(const Component& screen, const char* action)
{
    return Input::pressed(action) && !pauseManager::IsPaused() && uiManagement::hasInput(screen.object());
}

bool ShopInput::cancelled(const Component& screen)
{
    return pressed(screen, "Cancel") || pressed(screen, "UICancel");
}

bool ShopInput::escaped(const Component& screen)
{
    return Input::pressed(Key::escape) && !pauseManager::IsPaused() && uiManagement::hasInput(screen.object());
}
