#pragma once

#include "game.h"

// Activates targets at set times after its first run.
class automaticPuzzle : public Component {
public:
    struct autoActive {
        Ref<SceneObject> target;
        float delay = 0;

        static void describe(Type<autoActive>& type)
        {
            type.field("target", &autoActive::target).field("delay", &autoActive::delay);
        }
    };

    std::vector<autoActive> activate;

    static void describe(Type<automaticPuzzle>& type);

private:
    void onStart() override;
    Routine doDelay(float delay, Ref<SceneObject> target);
};

// Turns the Action button into a message.
class controllerAction : public Component {
public:
    float distance = 5;
    std::string message = "callEvent";
    Ref<SceneObject> target;
    bool oneTimeUse = false;

    void doRaycastEvent(float dist);

    static void describe(Type<controllerAction>& type);

private:
    void doActivation();

    bool used = false;
};

// Fires once, when all the objects it watches have been destroyed.
class nullTrigger : public Component {
public:
    std::vector<Ref<SceneObject>> allObjects;
    Ref<SceneObject> targetActivate;
    std::vector<Ref<SceneObject>> setActive;
    // Also counts one that has been active and is now switched off, as most dead creatures are.
    bool countHidden = false;

    static void describe(Type<nullTrigger>& type);

private:
    void physicsUpdate() override { checkNulls(); }
    void checkNulls();
    void forgetHidden();

    std::vector<Ref<SceneObject>> seenActive;
};
