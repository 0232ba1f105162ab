/*
 * Defines what a platform must offer so that ConsoleUserManager can sign users in, change the
 * primary user and list the known ones.
 */
#pragma once

#include "platform/managers/IModularModuleBase.h"
#include "platform/users/IConsoleUser.h"

using SignInCallback = std::function<void(bool success, ConsoleUser user)>;

// A platform's user system. It may answer a sign-in inside the request or later.
class IConsoleUserModule : public IModularModuleBase {
public:
    virtual bool CanChangePrimaryUser() = 0;
    // May throw: the manager logs the exception and forgets its users all the same.
    virtual void DoChangePrimaryUser() = 0;
    virtual void SignInPrimaryUser(SignInCallback a_Callback, int a_RequestingJoystickID) = 0;
    virtual void SignInPrimaryUser(SignInCallback a_Callback, const std::string& a_UserUniqueID) = 0;
    // A module with only one local user may throw NotSupportedError here.
    virtual void SignInSecondaryUser(SignInCallback a_Callback, int a_RequestingJoystickID) = 0;
    virtual bool CanAutoSignIn() = 0;
    virtual std::vector<ConsoleUser> GetAllUsersKnownToConsole() = 0;
};
