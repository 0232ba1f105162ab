/*
 * Carries sign-in requests to the user module and keeps the users that result. An answer goes
 * through signIn to finishSignIn, which sets the primary user, lists it and then calls the
 * requester back. Sign-outs come the other way: a module calls ConsoleUserSignedOut, which removes
 * the user before raising the event. The pictures lie in a map outside the class, so they belong
 * to no single manager instance.
 */
#include "platform/users/ConsoleUserManager.h"

#include "platform/users/EditorConsoleUserModule.h"

namespace {

std::map<std::string, Asset<Texture>> m_CachedUserImagesDict;

// The size is part of the key, so each size has its own picture: Dummy_0 and Small give
// Dummy_0Small.
std::string imageKey(const IConsoleUser& user, UserIconSize size)
{
    return user.UserUniqueID().append(enumName(size));
}

} // namespace

void ConsoleUserManager::SetPrimaryUser(ConsoleUser a_User)
{
    m_PrimaryUser = std::move(a_User);
    if (m_PrimaryUser)
        m_LastValidPrimaryUser = m_PrimaryUser;
}

template <class Who>
void ConsoleUserManager::signIn(SignInCallback callback, const Who& who)
{
    // Without a callback the module is not asked at all.
    if (!callback)
        return;
    if (!firstModule()) {
        Log::error("No Console User Module to handle this sign in request!");
        callback(false, nullptr);
        return;
    }
    // Tells whether the module answered inside its own call. If so the flag is still false and the
    // answer waits one frame; a later answer finds it true and goes on without delay. It is shared
    // because the answer may outlive this function.
    const auto returned = std::make_shared<bool>(false);
    const auto onAnswer = [self = Ref(*this), returned, callback](bool success, ConsoleUser user) {
        // A late answer may find the manager gone.
        if (self)
            self->CallFunctionDelayed(*returned ? 0 : 1, [=] { self->finishSignIn(success, user, callback); });
    };
    firstModule()->SignInPrimaryUser(onAnswer, who);
    *returned = true;
}

void ConsoleUserManager::SignInPrimaryUser(SignInCallback a_Callback, int a_RequestingJoystickID)
{
    signIn(std::move(a_Callback), a_RequestingJoystickID);
}

void ConsoleUserManager::SignInPrimaryUser(SignInCallback a_Callback, const std::string& a_UserUniqueID)
{
    signIn(std::move(a_Callback), a_UserUniqueID);
}

// The primary user is set and listed first, so the callback already sees the new state. A refusal
// clears the primary user, and AddNewConsoleUser then ignores the null.
void ConsoleUserManager::finishSignIn(bool success, const ConsoleUser& user, const SignInCallback& callback)
{
    // A module may name the user whom it refused.
    SetPrimaryUser(success ? user : nullptr);
    AddNewConsoleUser(m_PrimaryUser);
    callback(success, user);
}

bool ConsoleUserManager::CanAutoSignIn() const
{
    return firstModule() && firstModule()->CanAutoSignIn();
}

bool ConsoleUserManager::CanChangePrimaryUser() const
{
    return firstModule() && firstModule()->CanChangePrimaryUser();
}

void ConsoleUserManager::DoChangePrimaryUser()
{
    try {
        if (firstModule())
            firstModule()->DoChangePrimaryUser();
    } catch (const NotSupportedError&) {
        Log::info("Change primary user not supported on this module.");
    } catch (const std::exception& failure) {
        Log::error("Change primary user exception [{}].", failure.what());
    }
    // Reached after an exception too, so the users are forgotten even if the module did not change
    // them.
    m_PrimaryUser = nullptr;
    m_AllUsers.clear();
}

std::vector<ConsoleUser> ConsoleUserManager::GetAllUsersKnownToConsole() const
{
    return firstModule() ? firstModule()->GetAllUsersKnownToConsole() : std::vector<ConsoleUser>{};
}

void ConsoleUserManager::AddNewConsoleUser(ConsoleUser a_User)
{
    // Compared by pointer, so two objects with the same ID count as two users.
    if (!a_User || std::ranges::count(m_AllUsers, a_User) > 0)
        return;
    m_AllUsers.push_back(a_User);
    OnConsoleUserSignedIn(a_User);
}

void ConsoleUserManager::RemoveConsoleUser(ConsoleUser a_User)
{
    std::erase(m_AllUsers, a_User);
    if (m_PrimaryUser == a_User)
        m_PrimaryUser = nullptr;
}

// Taken by value: a caller may pass PrimaryUser(), whose member RemoveConsoleUser sets to null,
// and the event must still name the user.
void ConsoleUserManager::ConsoleUserSignedOut(ConsoleUser a_User)
{
    RemoveConsoleUser(a_User);
    OnConsoleUserSignedOut(a_User);
}

Asset<Texture> ConsoleUserManager::GetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size)
{
    return a_User ? m_CachedUserImagesDict[imageKey(*a_User, a_Size)] : nullptr;
}

void ConsoleUserManager::SetCachedUserImageForUser(const ConsoleUser& a_User, UserIconSize a_Size,
                                                   Asset<Texture> a_Image)
{
    if (a_User)
        m_CachedUserImagesDict[imageKey(*a_User, a_Size)] = std::move(a_Image);
}

void ConsoleUserManager::CallFunctionDelayed(int a_FrameDelay, std::function<void()> a_Action)
{
    start(CallFunctionDelayed_Routine(a_FrameDelay, std::move(a_Action)));
}

// The parameters are values because the routine needs them after its caller has returned.
Routine ConsoleUserManager::CallFunctionDelayed_Routine(int a_FrameDelay, std::function<void()> a_Action)
{
    for (int waited = 0; waited < a_FrameDelay; ++waited)
        co_await nextFrame();
    a_Action();
}

void ConsoleUserManager::RegisterNewModule(std::unique_ptr<IConsoleUserModule> a_ModuleToRegister)
{
    ModularManagerBase::RegisterNewModule(std::move(a_ModuleToRegister));
    if (m_ModulesList.size() > 1)
        Log::error("Registering multiple different Console User Modules is not supported. Can only handle one user "
                   "management system at a time.");
}

std::unique_ptr<IConsoleUserModule> ConsoleUserManager::GetModuleForPlatform(SupportedModulePlatforms)
{
    return std::make_unique<EditorConsoleUserModule>();
}
