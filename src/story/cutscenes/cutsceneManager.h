#pragma once

#include "game.h"

// One shot of a cutscene.
struct cameraClass {
    Ref<SceneObject> camera;
    // With its fades.
    float screenTime = 0;
    // Whether it ends through black or with a cut.
    bool useFade = true;
    // Of the fades that end this shot and begin the next.
    float fadeSpeed = 1;

    static void describe(Type<cameraClass>& type);
};

// Plays a list of camera shots, with the HUD hidden. At the end it can move the story on and load a scene.
class cutsceneManager : public Component {
public:
    // Left out, they are the cutsceneShots below this object, in order.
    std::vector<cameraClass> cameras;
    Ref<Image> fader;
    Ref<Animator> startingAnimator;
    std::vector<Ref<SceneObject>> activateObjects;
    // Starts with its scene. Otherwise a tap starts it, or with `triggerOnly` only startCutscene.
    bool automaticAnimation = false;
    bool triggerOnly = false;
    bool callTutorialSkip = false;
    std::string loadSceneAtEnd;
    // False holds the last shot instead of ending.
    bool useLoadScene = true;
    bool crossFadeAtEnd = false;
    bool deactivatePlayer = false;
    bool updateStory = false;
    int storyId = 0;
    bool skippable = false;
    Ref<SceneObject> deactivateOnSkip;
    std::vector<Ref<SceneObject>> deactivates;
    Ref<SceneObject> activateAtEnd;
    // A preference key: once seen, the cutscene only loads its scene.
    std::string oneTimeUse;

    Event<> skipped;

    void startCutscene();
    void doFadeOut();
    void progressWheelFinished(bool finished);
    void doSkip();

    static void describe(Type<cutsceneManager>& type);

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    bool wasSeenBefore();
    void begin();
    void fade();
    void watchSkipButton();
    void doActivate();
    void doDeactivates();
    void setFaderAlpha(float value);
    void setShotActive(int shot, bool active);
    int shotCount() const { return countOf(cameras); }
    Routine cameraSwitch();
    Routine playShot();
    Routine playEnding();
    Routine resetSkippable();

    // The screen is darkening.
    bool fadingIn = false;
    bool cutting = false;
    // The current shot.
    int i = -1;
    float curFadeSpeed = 1;
    // Kept here, so that the fades take their time without a fader too.
    float alpha = 0;
    bool clicked = false;
    bool activated = false;
    bool stopped = false;
    bool forceSkipped = false;
};
