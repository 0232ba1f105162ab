#pragma once

#include "game.h"

// A save point with a staged scene: the player lies down in it, and climbs out again now and on every return.
class cryopodManager : public Component {
public:
    int storyId = 0;
    int checkpointId = 0;
    Ref<SceneObject> playerModel;
    Ref<Camera> cam;
    Ref<SceneObject> playerPosition;
    Ref<Animator> anim;
    Ref<ParticleSystem> particle;
    // Saves whatever the story step, and again. It is switched off when the pod starts, so a scene that sets it
    // changes nothing in play.
    bool debug = false;

    static void describe(Type<cryopodManager>& type);

private:
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    Routine checkForLoad();
    void doSave();
    void doLoad();
    Routine doEnterAnimation();
    Routine doExitAnimation();
    Routine movePlayerToCheckpoint();
    void setStage(bool shown);
    void finish();

    bool canUse = true;
    bool animateCamera = false;
};
