#pragma once

#include "game.h"

// The death scene: offers the last checkpoint or the star map. Without a checkpoint any press leads to the star map.
class deathSceneManager : public Component {
public:
    Ref<SceneObject> starmapButton;
    Ref<SceneObject> checkpointButton;
    // Shown instead of the buttons when there is nothing to choose.
    Ref<SceneObject> continuePrompt;

    void choseCheckpoint();
    void choseStarmap();
    void showMenu();
    void checkForMenu(bool doReload);
    void setButtonState(bool state);

    static void describe(Type<deathSceneManager>& type);

private:
    void onStart() override;
    void update() override;

    bool wantsToGoOn();
    Routine showMenuLater();
    Routine reload();

    std::string sceneToLoad;
    bool showingMenu = false;
    bool reloading = false;
    // Down when the scene opened: letting them go here is no press.
    bool mouseFromBefore = false;
    std::vector<std::string_view> actionsFromBefore;
};
