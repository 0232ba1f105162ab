#pragma once

#include "game.h"

// A door that activations and shots open and close. Its object has an animator with the parameter "open", and a
// box collider.
class doorManager : public Component {
public:
    Asset<AudioClip> doorSound;
    Asset<AudioClip> clickSound;
    bool oneTimeUse = false;
    // Shots do nothing until an activation has unlocked it.
    bool requiresActivation = false;
    bool openOnActivation = false;
    bool openOnStart = false;
    bool ignoreBullets = false;

    void callEvent();
    void gotHit(float amount);
    void callActivatedEvent();
    void openDoor(bool useSound);
    void closeDoor(bool useSound);

    static void describe(Type<doorManager>& type);

private:
    void onStart() override;
    void move(bool opening, bool useSound);
    Routine delayCollider(bool useSound);

    bool open = false;
    bool unlocked = false;
    bool used = false;
};
