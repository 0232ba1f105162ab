#pragma once

#include "platform/users/IConsoleUserModule.h"

class ConsoleUserManager;

// The local player on a machine without accounts. It has no picture.
class DummyUser : public IConsoleUser {
public:
    DummyUser(std::string a_UserUniqueID, std::string a_UserDisplayName);

    std::string UserUniqueID() const override { return m_UserUniqueID; }
    std::string UserDisplayName() const override { return m_UserDisplayName; }
    void GetUserIconAsync(UserIconSize a_Size, IconCallback a_Callback) override;

private:
    std::string m_UserUniqueID;
    std::string m_UserDisplayName;
};

// The fallback user system: it signs a new dummy user in at once, and out on left Shift + left Control + Z.
class EditorConsoleUserModule : public IConsoleUserModule {
public:
    bool CanChangePrimaryUser() override { return true; }
    void DoChangePrimaryUser() override {}
    void SignInPrimaryUser(SignInCallback a_Callback, int a_RequestingJoystickID) override;
    void SignInPrimaryUser(SignInCallback a_Callback, const std::string& a_UserUniqueID) override;
    void SignInSecondaryUser(SignInCallback a_Callback, int a_RequestingJoystickID) override;
    bool CanAutoSignIn() override { return true; }
    std::vector<ConsoleUser> GetAllUsersKnownToConsole() override;
    void Initialise(Component& a_Manager) override;

private:
    Routine FakeUpdate();

    Ref<ConsoleUserManager> m_ConsoleUserManager;
};
