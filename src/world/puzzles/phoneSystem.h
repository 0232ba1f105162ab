#pragma once

#include "game.h"

// A keypad that activates `eventObject`, and everything below it, when its code is entered.
class phoneSystem : public Component {
public:
    std::string password = "86470";
    Asset<AudioClip> succeedSound;
    Asset<AudioClip> failedSound;
    // The other digits have no tone.
    Asset<AudioClip> oneSound;
    Asset<AudioClip> twoSound;
    Asset<AudioClip> threeSound;
    Ref<TextMesh> text;
    // By default its own.
    Ref<Renderer> targetRenderer;
    int targetMaterial = 0;
    Color normalColor = Color::white;
    Color failedColor = Color::white;
    Color succeedColor = Color::white;
    Ref<SceneObject> eventObject;
    // Clears itself `resetDelay` seconds after it was locked, and can be solved again.
    bool autoReset = false;
    float resetDelay = 3;

    void pressedNumber(int num);

    static void describe(Type<phoneSystem>& type);

private:
    void onStart() override;
    void update() override;

    void updateSequence(int num);
    void checkResult();
    void succeeded();
    void failed();
    Routine failAnimation();
    void applyReset();
    void setColor(Color color);
    void doSound(const Asset<AudioClip>& sound);

    std::string currentSequence;
    bool canUse = true;
    float resetCounter = 0;
};

// One key of a keypad. It answers a tap and Action from nearby.
class phoneButton : public Component {
public:
    int buttonNum = 0;
    Ref<phoneSystem> targetPhone;

    void doRaycastEvent(float dist);

    static void describe(Type<phoneButton>& type);

private:
    void update() override;
};
