#pragma once

#include "game.h"

class faderManager;

// A lift that takes whoever steps on it to the next of its stops, and shows the ride through its own camera.
class elevatorPlatform : public Component {
public:
    Ref<SceneObject> playerModel;
    Ref<SceneObject> cam;
    std::vector<Ref<SceneObject>> destinations;
    Ref<faderManager> targetFader;
    Ref<SceneObject> playerPos;
    // Rides, and fades, a second.
    float elevatorSpeed = 0.25f;
    float fadeSpeed = 3;
    float playerRotation = 0;
    Asset<AudioClip> elevatorSound;
    bool requiresUnlock = false;
    // While idle it waits at the stop nearest to the player.
    bool checkPlayerHeight = false;

    void callEvent();
    // An index that names no stop is ignored.
    void forceToState(int num);
    void setPlayerState(bool state);

    static void describe(Type<elevatorPlatform>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    Routine allowUse();
    void startElevator();
    Routine startMove();
    void setRideShown(bool shown);
    void headFor(int stop);
    void followPlayer();
    Vec3 stopPosition(int stop) const { return destinations.at(static_cast<std::size_t>(stop))->position(); }

    int current = 0;
    bool canUse = false;
    bool locked = false;
    bool usingElevator = false;
    bool movingElevator = false;
    Vec3 oldPos;
    Vec3 newPos;
    float goTime = 0;
    float counter = 0;
};
