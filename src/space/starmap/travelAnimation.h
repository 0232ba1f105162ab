#pragma once

#include "game.h"

// Flips the sprite of its object through frames that gather speed, and fades it in at the start and out at the end.
class travelAnimation : public Component {
public:
    struct tAnim {
        std::string name;
        // Played once, before `animation` loops.
        std::vector<Asset<Texture>> startingAnim;
        std::vector<Asset<Texture>> animation;
        Color color = Color::white;
        // Frames a second, and how much that grows each second.
        float startSpeed = 0;
        float idleSpeed = 16;
        float accelSpeed = 1;

        static void describe(Type<tAnim>& type);
    };

    std::vector<tAnim> animations;

    void startAnimation(int num);
    void stopAnimation() { stopping = true; }

    static void describe(Type<travelAnimation>& type);

private:
    void update() override;

    void showFrame();

    bool animating = false;
    bool stopping = false;
    int animNum = 0;
    // Counts on through the starting frames into the loop.
    int step = 0;
    float counter = 0;
    float accelTime = 0;
    float alpha = 0;
};
