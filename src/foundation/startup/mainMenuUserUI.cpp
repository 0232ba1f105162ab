/*
 * Takes the title screen from sign-in to play. A frame after the start, openMenu either adopts a
 * primary user who is already there or begins a sign-in, at once where that is allowed and
 * otherwise behind the press-any-key prompt. The sign-in moves on through callbacks: user details
 * first, then the stored bytes, then the preferences, after which the save-reading objects are
 * switched on and play is offered. Signing out leads back to the press-any-key prompt. The three
 * flags change along with the prompts they belong to.
 */
#include "foundation/startup/mainMenuUserUI.h"

#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "foundation/persistence/persistentDataParent.h"
#include "foundation/persistence/sceneObjectsManager.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/startup/loadingScreen.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/presence/gamePresence.h"
#include "platform/storage/StorageManager.h"
#include "platform/users/ConsoleUserManager.h"

#include <chrono>

namespace {

const Registered<mainMenuUserUI> registered;

// The signed-out banner stays at full strength for one second and then fades over two more.
constexpr float bannerHoldTime = 1;
constexpr float bannerFadeTime = 2;

// The carried and persistent objects read the save, so they run only while a user's data is loaded.
void setSceneObjectsActive(bool active)
{
    persistentDataParent::Instance()->sceneObjMgr()->object().setActive(active);
}

} // namespace

void mainMenuUserUI::describe(Type<mainMenuUserUI>& type)
{
    type.field("m_CutsceneManager", &mainMenuUserUI::m_CutsceneManager)
        .field("m_PressAnyKeyParent", &mainMenuUserUI::m_PressAnyKeyParent)
        .field("m_UserDetailsParent", &mainMenuUserUI::m_UserDetailsParent)
        .field("m_PressToPlayParent", &mainMenuUserUI::m_PressToPlayParent)
        .field("m_SwitchUserParent", &mainMenuUserUI::m_SwitchUserParent)
        .field("m_AndroidCanvas", &mainMenuUserUI::m_AndroidCanvas)
        .field("m_UserSignedOutParent", &mainMenuUserUI::m_UserSignedOutParent)
        .field("m_UserAvatar", &mainMenuUserUI::m_UserAvatar)
        .field("m_UserName", &mainMenuUserUI::m_UserName)
        .state("m_PressAnyKey", &mainMenuUserUI::m_PressAnyKey)
        .state("m_PressKeyToPlay", &mainMenuUserUI::m_PressKeyToPlay)
        .state("m_CanSwitchUser", &mainMenuUserUI::m_CanSwitchUser)
        .message("GetUserAccounts", &mainMenuUserUI::GetUserAccounts)
        .message("StartGame", &mainMenuUserUI::StartGame)
        .message("SignOutCurrentUser", &mainMenuUserUI::SignOutCurrentUser);
}

void mainMenuUserUI::onCreate()
{
    // The flag is read and cleared in one step, so one request shows the banner in one menu only.
    if (std::exchange(m_MustShowUserSignedOut, false))
        ShowUserSignedOutUI();
    else
        m_UserSignedOutParent->object().setActive(false);

    // A canvas the scene did not assign is looked up by name. The search may find none, hence the
    // second test.
    if (!m_AndroidCanvas)
        m_AndroidCanvas = Scenes::find("AndroidCanvas");
    if (m_AndroidCanvas)
        m_AndroidCanvas->setActive(true);
}

void mainMenuUserUI::onStart()
{
    start(openMenu());
}

// A user who is already signed in skips both GetUserAccounts and the storage load and goes
// directly to the play prompt.
Routine mainMenuUserUI::openMenu()
{
    co_await nextFrame();
    resetScreens();

    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    if (users->PrimaryUser()) {
        Log::error("User already signed in!");
        UpdateUIForUserSignedIn(users->PrimaryUser());
        setSceneObjectsActive(true);
        UpdateUIForUserDataReady();
    } else {
        if (users->CanAutoSignIn())
            GetUserAccounts();
        else
            showPressAnyKey();
        setSceneObjectsActive(false);
    }
    gamePresence::UpdatePresence(gamePresence::PresenceID::MAIN_MENU);
}

void mainMenuUserUI::GetUserAccounts()
{
    // Signs in with the controller that has a button pressed. If several do, the last in the list
    // wins; if none does, as may happen in an automatic sign-in, the id stays 0.
    int joystick = 0;
    for (const Controller& controller : Input::controllers())
        if (controller.anyPressed)
            joystick = controller.id;

    // The answer may come after the menu is gone, so the callback tests its reference before using
    // it.
    const auto answer = [menu = Ref(*this)](bool success, const ConsoleUser& user) {
        if (menu)
            menu->GotUserDetails(success, user);
    };
    ConsoleUserManager::Instance()->SignInPrimaryUser(answer, joystick);
}

void mainMenuUserUI::GotUserDetails(bool success, const ConsoleUser& user)
{
    // A failed sign-in returns to the press-any-key prompt, from where the player can try again.
    // The screens are reset first, so that nothing from an earlier step stays visible beside it.
    if (!success || !user) {
        Log::error("Could not get user!");
        loadingScreen::screen->turnOffLoading();
        resetScreens();
        showPressAnyKey();
        return;
    }
    UpdateUIForUserSignedIn(user);
    // The success flag is not read here. The optional block goes on to deserialization even when
    // it holds nothing.
    StorageManager::Instance()->LoadStorageForUser(user, [menu = Ref(*this)](bool, const StorageManager::Block& bytes) {
        if (menu)
            menu->LoadedUserDataFromStorage(bytes);
    });
}

void mainMenuUserUI::UpdateUIForUserSignedIn(const ConsoleUser& user)
{
    m_UserDetailsParent->setActive(true);
    m_UserName->text = user->UserDisplayName();
    // The callback captures the avatar alone, so it does not depend on the menu. On failure the
    // sprite stays as it was.
    user->GetUserIconAsync(UserIconSize::Medium, [avatar = m_UserAvatar](bool success, const Asset<Texture>& icon) {
        if (!success)
            Log::error("Could not get user icon! Displaying default icon.");
        else if (avatar)
            avatar->sprite = icon;
    });
}

void mainMenuUserUI::LoadedUserDataFromStorage(const StorageManager::Block& bytes)
{
    using namespace std::chrono;
    const auto began = steady_clock::now();
    LocalPlayerPrefs::DeserializePlayerPrefs(bytes);
    Log::info("Time taken to DeseraializePlayerprefs = {} ms",
              duration_cast<milliseconds>(steady_clock::now() - began).count());

    // This must follow the deserialization: the objects being switched on read the save, and would
    // otherwise run without this user's data.
    setSceneObjectsActive(true);
    UpdateUIForUserDataReady();
    if (UsageAnalytics::analytics)
        UsageAnalytics::analytics->TriggerGameInstalledInfo();
}

// Reached with the preferences just loaded or with a user found at the start. The switch-user
// prompt appears only if the user manager allows a change, and m_CanSwitchUser records that
// answer.
void mainMenuUserUI::UpdateUIForUserDataReady()
{
    loadingScreen::screen->turnOffLoading();
    m_PressToPlayParent->setActive(true);
    m_PressKeyToPlay = true;

    m_CanSwitchUser = ConsoleUserManager::Instance()->CanChangePrimaryUser();
    m_SwitchUserParent->setActive(m_CanSwitchUser);
    if (m_CanSwitchUser) {
        m_UserDetailsParent->setActive(false);
        m_UserDetailsParent->setActive(true);
    }
}

void mainMenuUserUI::StartGame()
{
    m_CutsceneManager->setActive(true);
    object().setActive(false);
    gamePresence::UpdatePresence(gamePresence::PresenceID::PLAYING_GAME);
}

// Shows no banner, so a change of user that the player asks for passes without one.
// HandleConsoleUserSignedOut adds the banner for a sign-out reported from outside.
void mainMenuUserUI::SignOutCurrentUser()
{
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    setSceneObjectsActive(false);
    resetScreens();
    showPressAnyKey();
}

void mainMenuUserUI::HandleConsoleUserSignedOut()
{
    SignOutCurrentUser();
    ShowUserSignedOutUI();
}

// Leaves the signed-out banner alone. That matters because openMenu calls this a frame after
// onCreate may have started the banner, which has to survive the reset.
void mainMenuUserUI::resetScreens()
{
    for (const Ref<SceneObject>& screen :
         {m_CutsceneManager, m_PressAnyKeyParent, m_UserDetailsParent, m_PressToPlayParent, m_SwitchUserParent})
        screen->setActive(false);
    m_PressAnyKey = m_PressKeyToPlay = m_CanSwitchUser = false;
}

void mainMenuUserUI::showPressAnyKey()
{
    m_PressAnyKeyParent->setActive(true);
    m_PressAnyKey = true;
}

void mainMenuUserUI::ShowUserSignedOutUI()
{
    // An earlier fade is stopped first, or two routines would write the same alpha in turn. The
    // new one begins again at full strength.
    m_SignedOutUserFadeRoutine.stop();
    m_SignedOutUserFadeRoutine = start(fadeSignedOutBanner());
}

Routine mainMenuUserUI::fadeSignedOutBanner()
{
    m_UserSignedOutParent->alpha = 1;
    m_UserSignedOutParent->object().setActive(true);
    co_await seconds(bannerHoldTime);
    // The alpha falls in a straight line with the time passed: 0.5 seconds into the fade it is 1 -
    // 0.5 / 2 = 0.75.
    for (float elapsed = 0; elapsed < bannerFadeTime;) {
        elapsed += Time::realDelta();
        m_UserSignedOutParent->alpha = 1 - elapsed / bannerFadeTime;
        co_await nextFrame();
    }
    m_UserSignedOutParent->object().setActive(false);
}
