#pragma once

#include "game.h"

// Stands still until the orb reaches it. Then it spins up and releases a blast that grows over the whole level.
class timeCrystal : public Component {
public:
    Ref<SceneObject> quelliumTargetPos;
    // Seconds from the orb's arrival to the spin.
    float delay = 5;
    Ref<SceneObject> timeBlast;
    // Shown two seconds after the arrival.
    Ref<SceneObject> sceneTrigger;
    // Shown at the arrival, and left as it was placed on later visits.
    Ref<SceneObject> cTrigger;

    static void describe(Type<timeCrystal>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Routine doActivation();
    Routine rampUpAnimator();
    Routine growBlast();

    bool used = false;
};
