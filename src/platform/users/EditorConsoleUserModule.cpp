/*
 * Signs in a made-up user before the request returns. Initialise ties the module to its manager
 * and starts FakeUpdate there. That routine checks the sign-out chord once a frame and reports the
 * primary user as signed out.
 */
#include "platform/users/EditorConsoleUserModule.h"

#include "engine/input/Input.h"
#include "platform/users/ConsoleUserManager.h"

namespace {

constexpr const char* dummyName = "Dummy User";

bool signOutChordPressed()
{
    return Input::held(Key::leftShift) && Input::held(Key::leftControl) && Input::pressed(Key::z);
}

} // namespace

DummyUser::DummyUser(std::string a_UserUniqueID, std::string a_UserDisplayName)
    : m_UserUniqueID(std::move(a_UserUniqueID)), m_UserDisplayName(std::move(a_UserDisplayName))
{}

void DummyUser::GetUserIconAsync(UserIconSize, IconCallback a_Callback)
{
    if (a_Callback)
        a_Callback(false, nullptr);
}

// Joystick 0 becomes the text 0, and the user's ID is then Dummy_0.
void EditorConsoleUserModule::SignInPrimaryUser(SignInCallback a_Callback, int a_RequestingJoystickID)
{
    SignInPrimaryUser(std::move(a_Callback), std::to_string(a_RequestingJoystickID));
}

// Each call makes a new object, so signing in twice with one ID gives two different users.
void EditorConsoleUserModule::SignInPrimaryUser(SignInCallback a_Callback, const std::string& a_UserUniqueID)
{
    if (a_Callback)
        a_Callback(true, std::make_shared<DummyUser>("Dummy_" + a_UserUniqueID, dummyName));
}

void EditorConsoleUserModule::SignInSecondaryUser(SignInCallback, int)
{
    throw NotSupportedError("there is only one local user");
}

std::vector<ConsoleUser> EditorConsoleUserModule::GetAllUsersKnownToConsole()
{
    return {std::make_shared<DummyUser>("DummyDummy", dummyName)};
}

void EditorConsoleUserModule::Initialise(Component& a_Manager)
{
    // Set before the start, because FakeUpdate reads it in its first step.
    m_ConsoleUserManager = a_Manager.get<ConsoleUserManager>();
    m_ConsoleUserManager->start(FakeUpdate());
}

Routine EditorConsoleUserModule::FakeUpdate()
{
    while (true) {
        // The sign-out clears the primary user, so the chord does nothing more until the next
        // sign-in.
        if (m_ConsoleUserManager->PrimaryUser() && signOutChordPressed())
            m_ConsoleUserManager->ConsoleUserSignedOut(m_ConsoleUserManager->PrimaryUser());
        co_await nextFrame();
    }
}
