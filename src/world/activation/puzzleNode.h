#pragma once

#include "world/activation/puzzleAsker.h"

// What all nodes of an activation chain share. On "callEvent" a node asks its prerequisites whether they are active,
// waits its delay, and then runs its event.
class puzzleNode : public puzzleAsker {
public:
    bool oneTimeUse = false;
    // Each kind lists those of the three below that it lets content set.
    bool activateWithBullet = false;
    float activationDelay = 0;
    Asset<AudioClip> activationSound;

    void callEvent();
    virtual void gotHit(float amount);
    // A one-time node that has had its event, or is waiting out its delay for it.
    bool usedUp() const { return alreadyUsed; }

    static void describe(Type<puzzleNode>& type);

protected:
    void playActivationSound() const;

    bool alreadyUsed = false;

private:
    virtual void doEvent() = 0;
    // Spends a one-time node at the call already, instead of at its event.
    virtual bool spendOnCall() { return false; }

    Routine doDelay(bool spent);
};

// A node with a state that each event toggles and that others can ask for, and with targets to pass the event on to.
class puzzleSwitch : public puzzleNode {
public:
    bool isActive = false;
    std::vector<Ref<SceneObject>> targetActivate;

    void checkActivation(Ref<SceneObject> other);

    static void describe(Type<puzzleSwitch>& type);

protected:
    void activateTargets() const;
};
