#pragma once

#include "game.h"

// Shows one text on its 3D text until it is activated, and another from then on.
class changeTextMesh : public Component {
public:
    std::vector<std::string> lockedText;
    std::vector<std::string> unlockedText;

    void callEvent();
    void setState(bool state);

    static void describe(Type<changeTextMesh>& type);

private:
    void onStart() override;
};

// Sets an animator's parameters on every activation.
class puzzleTriggerAnimate : public Component {
public:
    Ref<Animator> targetAnimator;
    std::vector<std::string> trueParameters;
    std::vector<std::string> falseParameters;
    float delay = 0;

    void callEvent();

    static void describe(Type<puzzleTriggerAnimate>& type);

private:
    Routine doDelay();
};
