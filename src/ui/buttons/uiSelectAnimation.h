#pragma once

#include "game.h"

// Runs its button's icon through some frames and back when the button gets the focus. On game time.
class uiSelectAnimation : public Component {
public:
    Ref<Image> image;
    std::vector<Asset<Texture>> sprites;
    float framesPerSecond = 16;
    bool updateIconOnStart = true;

    void startForward() { play(1); }
    void startBackward() { play(-1); }

    static void describe(Type<uiSelectAnimation>& type);

private:
    void onStart() override;
    void onSelect() override;

    void play(int direction);
    Routine runFrames(int direction);
    Routine thereAndBack();
    void showFrame();

    RoutineHandle curEnum;
    RoutineHandle selectAnimation;
    // The current frame.
    int c = 0;
};
