#pragma once

#include "platform/managers/ModularManagerBase.h"
#include "platform/users/IConsoleUserModule.h"

// Knows who is playing. The primary user is the one whose progress is loaded and saved.
class ConsoleUserManager : public ModularManagerBase<ConsoleUserManager, IConsoleUserModule> {
public:
    using UserIconSize = ::UserIconSize;

    Event<ConsoleUser> OnConsoleUserSignedIn;
    // Raised after the user has been removed.
    Event<ConsoleUser> OnConsoleUserSignedOut;

    const ConsoleUser& PrimaryUser() const { return m_PrimaryUser; }
    void SetPrimaryUser(ConsoleUser a_User);
    // Stays after a sign-out.
    const ConsoleUser& LastValidPrimaryUser() const { return m_LastValidPrimaryUser; }
    // Those signed in, in the order they came.
    const std::vector<ConsoleUser>& AllUsers() const { return m_AllUsers; }
    IConsoleUserModule* PrimaryConsoleUserModule() const { return firstModule(); }

    // With a module, the callback never runs inside this call. The joystick is the one that asked, or 0.
    void SignInPrimaryUser(SignInCallback a_Callback, int a_RequestingJoystickID);
    void SignInPrimaryUser(SignInCallback a_Callback, const std::string& a_UserUniqueID);
    bool CanAutoSignIn() const;
    bool CanChangePrimaryUser() const;
    // Forgets all users, without raising the signed-out event.
    void DoChangePrimaryUser();
    std::vector<ConsoleUser> GetAllUsersKnownToConsole() const;

    // For modules.
    void AddNewConsoleUser(ConsoleUser a_User);
    void RemoveConsoleUser(ConsoleUser a_User);
    void ConsoleUserSignedOut(ConsoleUser a_User);
    static Asset<Texture> GetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size);
    static void SetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size, Asset<Texture> a_Image);
    // With a delay of 0, inside this call.
    void CallFunctionDelayed(int a_FrameDelay, std::function<void()> a_Action);

    void RegisterNewModule(std::unique_ptr<IConsoleUserModule> a_ModuleToRegister) override;
    std::unique_ptr<IConsoleUserModule> GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;

private:
    template <class Who>
    void signIn(SignInCallback callback, const Who& who);
    void finishSignIn(bool success, const ConsoleUser& user, const SignInCallback& callback);
    static Routine CallFunctionDelayed_Routine(int a_FrameDelay, std::function<void()> a_Action);

    std::vector<ConsoleUser> m_AllUsers;
    ConsoleUser m_PrimaryUser;
    ConsoleUser m_LastValidPrimaryUser;
};
