#pragma once

#include "game.h"

// Moves the target, or its own object, to a place once: at its first run, or when activated.
class moveObject : public Component {
public:
    float delay = 0;
    float transitionTime = 1;
    Vec3 endPosition;
    bool useLocalPosition = false;
    bool requiresActivation = false;
    Ref<SceneObject> target;
    EventList finishedMoveEvent;

    void callEvent();

    static void describe(Type<moveObject>& type);

private:
    void onStart() override;
    Routine doMoveObject();

    bool used = false;
};

// Holds its object in one of several named poses, and moves it between them.
class objectPositionState : public Component {
public:
    struct posState {
        std::string stateName;
        Vec3 statePosition;
        Vec3 stateRotation;
        bool useRotation = false;

        static void describe(Type<posState>& type)
        {
            type.field("stateName", &posState::stateName)
                .field("statePosition", &posState::statePosition)
                .field("stateRotation", &posState::stateRotation)
                .field("useRotation", &posState::useRotation);
        }
    };

    std::vector<posState> states;
    // The object stays where it is when this names no state.
    std::string startingState = "firstState";
    // Seconds that a change takes.
    float speed = 1;
    bool useLocalPosition = true;

    void setState(const std::string& name);

    static void describe(Type<objectPositionState>& type);

private:
    void onStart() override;
    void update() override;

    float goTime = 0;
    Vec3 oldPos;
    Vec3 targetPos;
    Quat oldRot;
    Quat targetRot;
    bool canRot = false;
};

// Chooses a named pose when activated.
class positionStateTrigger : public Component {
public:
    std::string setToState = "state1";
    // By default the one on its own object.
    Ref<objectPositionState> targetState;

    void callEvent();

    static void describe(Type<positionStateTrigger>& type);
};
