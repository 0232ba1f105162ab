#pragma once

#include "game.h"

// Shows an object the first time a saved game ever gets here. From then on, playing no longer begins with the training.
class firstTimeActivator : public Component {
public:
    Ref<SceneObject> activateDialogue;

    static void describe(Type<firstTimeActivator>& type);

private:
    void onStart() override;
};
