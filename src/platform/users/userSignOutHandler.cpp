/*
 * Listens for sign-outs across scene loads and chooses between telling a live menu and restarting
 * the game.
 */
#include "platform/users/userSignOutHandler.h"

#include "foundation/startup/destroyAndReload.h"
#include "foundation/startup/mainMenuUserUI.h"
#include "platform/users/ConsoleUserManager.h"

static const Registered<userSignOutHandler> registered;

// The subscription ends by itself when this component is destroyed.
void userSignOutHandler::onCreate()
{
    object().keepAcrossLoads();
    ConsoleUserManager::Instance()->OnConsoleUserSignedOut.add(
        this, &userSignOutHandler::ConsoleUserManager_Instance_OnConsoleUserSignedOut);
}

void userSignOutHandler::ConsoleUserManager_Instance_OnConsoleUserSignedOut(ConsoleUser)
{
    // The event comes after the removal, so a primary user still set means that somebody else
    // signed out.
    if (ConsoleUserManager::Instance()->PrimaryUser())
        return;
    if (const Ref<mainMenuUserUI> menu = Scenes::find<mainMenuUserUI>()) {
        menu->HandleConsoleUserSignedOut();
    } else {
        // Set before the restart, as there is no menu to tell now.
        mainMenuUserUI::m_MustShowUserSignedOut = true;
        destroyAndReload::restartGame();
    }
}
