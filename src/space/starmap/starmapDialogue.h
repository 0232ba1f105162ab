#pragma once

#include "game.h"

// Shows each of its objects once in a saved game, when the star map opens on that object's story step.
class starmapDialogue : public Component {
public:
    struct sDialogue {
        // The save key that marks it as shown.
        std::string name;
        int storyId = 0;
        Ref<SceneObject> dialogueObject;

        static void describe(Type<sDialogue>& type);
    };

    std::vector<sDialogue> storyDialogues;
    float delayBeforeStart = 2;

    void checkForDialogue();

    static void describe(Type<starmapDialogue>& type);

private:
    void onStart() override;

    Routine showLater(Ref<SceneObject> line);
};
