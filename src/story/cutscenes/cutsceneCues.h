#pragma once

#include "game.h"

// Pulses an animator's bool parameters at set times after it starts.
class cutsceneAnimator : public Component {
public:
    struct delayAnimate {
        std::string parameterName;
        float startDelay = 0;
        float activeTime = 0.1f;

        static void describe(Type<delayAnimate>& type);
    };

    std::vector<delayAnimate> animations;
    // Left out, it is the one on this object.
    Ref<Animator> animator;

    void doAnimations();

    static void describe(Type<cutsceneAnimator>& type);

private:
    void onStart() override;

    Routine prepAnimation(delayAnimate entry);
    Routine activateAnimation(std::string n, float t);
};

// A caption that fades in, stays and fades out, whenever it is enabled.
class cutsceneText : public Component {
public:
    Ref<Text> targetUIText;
    std::string text;
    // An optional second line.
    std::string text2;
    Color textColor = Color::white;
    float startDelay = 0;
    // The seconds that a whole fade takes.
    float fadeSpeed = 0.5f;
    // From the start of the fade in to the start of the fade out.
    float timeOnScreen = 2;
    float maxAlpha = 1;

    // Whether the screen is 19.5 to 9.
    static bool isIphoneX();

    static void describe(Type<cutsceneText>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    Routine show();
    void paint(float opacity);

    bool fadeIn = false;
    bool fadeOut = false;
    float alpha = 0;
};
