#pragma once

#include "game.h"

// Fades a full-screen image in and out on game time. Every scene change happens behind it.
class faderManager : public Component {
public:
    // The first fader of the scene that offers itself; may be none.
    static inline Ref<faderManager> fader;

    bool fadeInAutomatically = false;
    // Opacity a second.
    float fadeSpeed = 1;
    bool startFaded = false;
    bool makeStatic = false;

    // "In" reveals the scene, "out" darkens it.
    void doFadeIn();
    void doFadeOut();
    void alphaOneFadeIn();
    void setToFaded();
    bool IsDoingFade() const { return fadingIn || fadingOut; }

    void fadeToScene(const std::string& scene);
    Routine doFadeScene(std::string scene);

    static void describe(Type<faderManager>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void update() override;

    void setup();

    Ref<Image> img;
    float alpha = 0;
    bool fadingIn = false;
    bool fadingOut = false;
};
