#pragma once

#include "game.h"

// Keeps its back to the pod, and hides its picture when the pod is near.
class dropPodArrow : public Component {
public:
    Ref<SceneObject> dropPod;
    Ref<SpriteRenderer> arrow;

    void setArrowState(bool state);

    static void describe(Type<dropPodArrow>& type);

private:
    void update() override;

    bool shown = true;
};
