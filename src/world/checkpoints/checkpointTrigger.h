#pragma once

#include "game.h"

class elevatorPlatform;
class weatherTrigger;

// Saves its number when the player walks in. When its scene is loaded with that number saved, it puts the player
// here and brings the level back to the state it had reached.
class checkpointTrigger : public Component {
public:
    struct elevatorStates {
        Ref<elevatorPlatform> script;
        int setTo = 0;

        static void describe(Type<elevatorStates>& type);
    };

    int storyId = 0;
    // From 1, in the order they are met, shared with the cryopods of the scene.
    int checkpointId = 0;
    bool requireSpecificOrder = false;
    Ref<weatherTrigger> callWeatherTrigger;
    Vec3 playerRotation;
    Ref<SceneObject> targetPosition;
    bool useBroadcastMessage = false;
    std::vector<Ref<SceneObject>> activatePuzzle;
    std::vector<Ref<SceneObject>> disable;
    std::vector<Ref<SceneObject>> enable;
    std::vector<Ref<SceneObject>> previousCheckpoints;
    std::vector<elevatorStates> elevators;

    void manageCheckpointContent();

    static void describe(Type<checkpointTrigger>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    int savedNumber(bool replay) const;
    Routine delayEnterable();
    Routine movePlayerToCheckpoint();
    void restorePlayer();
    void callOtherCheckpoints();
    void manageElevators();
    Routine checkWeather();

    bool canUse = true;
    bool enterable = false;
    bool doingReplay = false;
};
