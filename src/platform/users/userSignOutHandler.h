#pragma once

#include "game.h"
#include "platform/users/IConsoleUser.h"

// When the primary user signs out, takes the game back to the menu's first screen: at once if the menu is showing,
// and otherwise by starting over.
class userSignOutHandler : public Component {
private:
    void onCreate() override;
    void ConsoleUserManager_Instance_OnConsoleUserSignedOut(ConsoleUser a_User);
};
