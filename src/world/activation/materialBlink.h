#pragma once

#include "game.h"

// Cycles a material through colours and, once activated, through a second sequence for good.
class materialBlink : public Component {
public:
    struct blinkColor {
        Color color = Color::clear;
        float time = 0.1f;

        static void describe(Type<blinkColor>& type)
        {
            type.field("color", &blinkColor::color).field("time", &blinkColor::time);
        }
    };

    int targetMaterial = 0;
    std::vector<blinkColor> colors;
    std::vector<blinkColor> eventColors;
    bool randomizeTimes = false;
    bool receiveEvents = false;

    void callEvent();

    static void describe(Type<materialBlink>& type);

private:
    void onEnable() override;
    void update() override;
    Routine delayStart();
    const std::vector<blinkColor>& sequence() const { return usedEvent ? eventColors : colors; }
    void showStep();

    float counter = 0;
    float targetTime = 0;
    // -1 between an activation and the first event colour.
    int step = 0;
    bool usedEvent = false;
    bool canUse = false;
};
