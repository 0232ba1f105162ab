#pragma once

#include "game.h"

// A trigger that takes one particular carried object, snaps it into place and sets things off.
class pickupEndPoint : public Component {
public:
    Ref<SceneObject> targetObject;
    // Where the object goes: to this one's pose or, without it, to `endPosition` and `endRotation` in the world.
    Ref<SceneObject> endPositionObject;
    Vec3 endPosition;
    Vec3 endRotation;
    // Under a parent, the object takes its carrying pose instead.
    Ref<SceneObject> endParent;
    float endLerpSpeed = 8;
    Asset<AudioClip> endSound;
    // Broadcasts "callEvent" to the object itself.
    bool targetObjectEvent = false;
    EventList endPickupUseEvent;
    // Gets "callEvent" broadcast.
    Ref<SceneObject> puzzleEvent;

    static void describe(Type<pickupEndPoint>& type);

private:
    void onTriggerEnter(Collider& other) override;

    void takeObject();

    bool used = false;
};
