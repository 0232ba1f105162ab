#pragma once

#include "game.h"

// A collectable that writes an integer save key when the player touches it, then gives way to another object.
class prefPickup : public Component {
public:
    std::string pref;
    int setTo = 1;
    // Start out collected when the key already holds at least `setTo`.
    bool callEventIfAlreadySet = true;
    bool callOnStart = false;
    Template breakParticle;
    Ref<SceneObject> activateObject;

    // Collects it.
    void doEvent(bool useParticle);

    static void describe(Type<prefPickup>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    void showAsCollected();
};
