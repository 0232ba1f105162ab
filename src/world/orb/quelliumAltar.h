#pragma once

#include "game.h"

class quelliumPickup;

// Draws in an orb that enters its volume and activates its targets. The orb's burst then reveals its weapon.
class quelliumAltar : public Component {
public:
    Ref<SceneObject> quelliumTargetPos;
    bool useTrigger = true;
    Ref<SceneObject> weapon;
    Ref<SceneObject> cutsceneTrigger;
    std::vector<Ref<SceneObject>> eventTargets;

    // Once.
    void doActivation();
    void activateWeapon();

    static void describe(Type<quelliumAltar>& type);

private:
    void onTriggerEnter(Collider& other) override;

    bool used = false;
};

// Stages the moment at an altar: it holds the player, sends the orb, fires the altar and starts a conversation.
class weaponAltarTrigger : public Component {
public:
    // Without it the trigger does nothing at all.
    bool stopPlayer = true;
    Ref<quelliumPickup> quellium;
    Ref<SceneObject> quelliumTarget;
    Ref<quelliumAltar> altar;
    // Its end must send "finishedDialogue" here.
    Ref<SceneObject> dialogueObject;
    float dialogueDelay = 0;

    void doFinish() { setPlayerMove(true); }
    void setPlayerMove(bool state);

    static void describe(Type<weaponAltarTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;

    void doActivation();
    Routine activateDialogue();
    Routine delayFinish();

    bool used = false;
};
