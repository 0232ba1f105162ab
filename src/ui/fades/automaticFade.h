#pragma once

#include "game.h"

// The small components with which a scene drives the shared fader.

// Starts fades at set times after its first run.
class automaticFade : public Component {
public:
    enum class fadeTypes { fadeIn, fadeOut };

    struct fade {
        float delay = 0;
        fadeTypes fadeType = fadeTypes::fadeIn;

        static void describe(Type<fade>& type);
    };

    std::vector<fade> fades;

    static void describe(Type<automaticFade>& type);

private:
    void onStart() override;
    Routine doFade(fade entry);
};

// Reveals the scene, whatever the fader's own settings.
class forceStaticFade : public Component {
    void onStart() override;
};

class disableFader : public forceStaticFade {};

// Sets the colour that the screen fades to.
class changeFaderColor : public Component {
public:
    Color newColor = Color::clear;
    Ref<Image> targetImage;

    static void describe(Type<changeFaderColor>& type);

private:
    void onStart() override;
};
