#pragma once

#include "game.h"

// Leads on from a scene that is only watched, above all the intro, when it is skipped or its time is up. It knows where
// a game resumes. Its object also has the faderManager that it leaves through.
class skipScene : public Component {
public:
    float timeBeforeSkip = 0;
    std::string nextScene;
    // Switched on when skipping becomes possible.
    Ref<Text> skipText;
    bool forceLoad = false;
    float timeBeforeForce = 6;
    // Leads to the saved checkpoint's scene, if there is one.
    bool checkForCheckpoint = false;
    // After the first run, it is cut short as soon as it could be skipped.
    bool isMenuCutscene = false;
    bool canActivateSkip = true;

    void progressWheelFinished(bool finished);

    static void describe(Type<skipScene>& type);

private:
    void onStart() override;
    void update() override;
    void onDisable() override;

    void watchSkipButton();
    void handOver();

    bool skipped = false;
    bool canSkip = false;
    std::string checkpointScene;
};
