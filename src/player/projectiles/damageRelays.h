#pragma once

#include "game.h"

// Passes "gotHit", and nothing else, on to another object: for weak points, and parts that share their owner's health.
class sendDamage : public Component {
public:
    Ref<SceneObject> target;

    void gotHit(float amount);

    static void describe(Type<sendDamage>& type);
};

// The same, under the name that creatures use.
class relayHurt : public sendDamage {
public:
    static void describe(Type<relayHurt>& type);
};
