#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The pause menu. Its object is a pausing panel, so it is the panel stack that stops time.
class pauseManager : public ComponentSingleton<pauseManager> {
public:
    static Ref<pauseManager> manager() { return Instance(); }

    // True under any pausing panel, not only this menu.
    static bool IsPaused() { return Time::scale() == 0; }

    Ref<SceneObject> pauseMenu;
    // The button on the screen, and the scenes that do without it.
    Ref<SceneObject> pauseButton;
    std::vector<std::string> inactiveScenes;
    // For a platform's leaderboards; there are none here.
    Ref<SceneObject> gameCenterButton;
    Ref<SceneObject> bg;
    bool paused = false;

    // Does not open over a text panel, and does nothing in the menu and the approaches.
    void setPauseState(bool state);
    void togglePause() { setPauseState(!paused); }
    // Lets another screen stand in for the open menu.
    void setPauseGraphicState(bool state);
    void setButtonState(bool state);
    void checkForInactive();

    void doResume();
    void doOptions();
    void doMenu();
    void doQuit();
    void doScreenshotMode();

    static void describe(Type<pauseManager>& type);

private:
    void RegisterInstance() override;
    void onStart() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool inBackground) override;

    void onSceneLoaded();
    void pauseForAbsence();
    void show(bool state);
    Routine ClosePauseDelayed();
};

// The pause button on the screen.
class pauseButton : public Component {
public:
    void doPause();

    static void describe(Type<pauseButton>& type);
};
