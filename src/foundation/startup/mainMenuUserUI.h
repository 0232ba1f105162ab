/*
 * Joins the screens a scene assigns to the steps of signing in and loading. The references are
 * filled as fields, while the private flags are kept as state and tell which prompt is up.
 */
#pragma once

#include "game.h"
#include "platform/users/IConsoleUser.h"

// The title screen's flow: signs a user in, loads that user's data, and offers to play.
class mainMenuUserUI : public Component {
public:
    // Makes the next menu open with the signed-out banner.
    static inline bool m_MustShowUserSignedOut = false;

    Ref<SceneObject> m_CutsceneManager;
    Ref<SceneObject> m_PressAnyKeyParent;
    Ref<SceneObject> m_UserDetailsParent;
    Ref<SceneObject> m_PressToPlayParent;
    Ref<SceneObject> m_SwitchUserParent;
    // Found by name if the scene assigns none, and may still be none after that.
    Ref<SceneObject> m_AndroidCanvas;
    // Held as a group because the fade writes its alpha; its scene object is switched on and off
    // separately.
    Ref<CanvasGroup> m_UserSignedOutParent;
    Ref<Image> m_UserAvatar;
    Ref<Text> m_UserName;

    void GetUserAccounts();
    void StartGame();
    void SignOutCurrentUser();
    void HandleConsoleUserSignedOut();
    void ShowUserSignedOutUI();

    static void describe(Type<mainMenuUserUI>& type);

private:
    void onCreate() override;
    void onStart() override;

    Routine openMenu();
    void GotUserDetails(bool success, const ConsoleUser& user);
    void LoadedUserDataFromStorage(const std::optional<std::vector<std::uint8_t>>& bytes);
    void UpdateUIForUserSignedIn(const ConsoleUser& user);
    void UpdateUIForUserDataReady();
    void resetScreens();
    void showPressAnyKey();
    Routine fadeSignedOutBanner();

    // Set when the matching prompt is shown; resetScreens clears all three together.
    bool m_PressAnyKey = false;
    bool m_PressKeyToPlay = false;
    bool m_CanSwitchUser = false;
    // Kept so that a new banner can stop one that is still fading.
    RoutineHandle m_SignedOutUserFadeRoutine;
};
