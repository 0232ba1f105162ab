#pragma once

#include "game.h"

class quelliumAltar;

// The orb. Once touched it floats after the player; once sent somewhere it flies there, bursts and is gone.
class quelliumPickup : public Component {
public:
    Asset<AudioClip> quelliumSound;
    Template explosionParticle;
    float followDelay = 1;
    float explosionDelay = 1;
    // Shown in place of the weapon of the altar that received it.
    Ref<SceneObject> activateAfterExplosion;
    bool invisibleIfPlayerDeactivated = false;
    Ref<Light> pointLight;

    // The orb that a collider belongs to, if any.
    static Ref<quelliumPickup> of(const Collider& collider);

    // These two leave an orb that was never picked up to burst where it lies.
    void setSpecialTarget(Ref<SceneObject> other, Ref<quelliumAltar> alt);
    void setCrystalTarget(Ref<SceneObject> other);
    void setPositionTarget(Ref<SceneObject> other);

    static void describe(Type<quelliumPickup>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void follow();
    void matchPlayerVisibility();
    Routine delayFollow();
    Routine doDelay();

    Ref<SceneObject> target;
    Ref<quelliumAltar> targetAltar;
    bool useOffset = true;
    bool canFollow = false;
    bool invisible = false;
    Vec3 randPos;
    float randCounter = 0;
};

// Calls an orb to its own object as soon as that orb is active.
class moveQuellium : public Component {
public:
    Ref<SceneObject> targetQuellium;

    static void describe(Type<moveQuellium>& type);

private:
    void update() override;

    bool activated = false;
};
