#pragma once

#include "game.h"

// The wheel that fills while the skip button is held. Its target is sent "progressWheelFinished" with whether it got
// full. It is on its image's object; a canvas group there or above is shown only while it fills.
class progressWheel : public Component {
public:
    // May be none.
    static inline Ref<progressWheel> wheel;

    // `speed` is in fills a second. Does nothing while it is already filling.
    void startProgressWheel(float speed, Ref<SceneObject> returnTarget);
    void stopProgressWheel(bool finished);

    // Without a wheel, the hold counts as finished at once.
    static void beginHold(float speed, Ref<SceneObject> returnTarget);
    static void endHold();

    static void describe(Type<progressWheel>& type);

private:
    void onEnable() override;
    void update() override;

    Ref<Image> img;
    Ref<CanvasGroup> group;
    float progress = 0;
    float progressSpeed = 1;
    bool isActive = false;
    Ref<SceneObject> target;
};

// Lets a cutscene start and stop the wheel by message.
class progressMessenger : public Component {
public:
    float speed = 1;

    void progressStart(Ref<SceneObject> target) { progressWheel::beginHold(speed, target); }
    void progressStop() { progressWheel::endHold(); }

    static void describe(Type<progressMessenger>& type);
};
