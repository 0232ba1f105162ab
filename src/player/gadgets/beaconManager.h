#pragma once

#include "game.h"

// A thrown beacon. Once it has come to rest it calls the drop pod and flashes green, or says why not and flashes red.
class beaconManager : public Component {
public:
    Asset<AudioClip> success;
    Asset<AudioClip> fail;
    Ref<ParticleSystem> radar;

    void findClosestNode();

    static void describe(Type<beaconManager>& type);

private:
    void onStart() override { start(delayCall()); }
    void update() override;
    void onTriggerEnter(Collider& other) override;

    // These two say whether they have settled the matter.
    bool checkSky();
    bool checkLandingNodes();
    void checkGround();

    void callPod(Vec3 position);
    void refuse(const std::string& reason);
    void hoverOver(Vec3 position);
    Routine delayCall();
    Routine succeeded();
    Routine failed();
    Routine flash(Color signal);

    // What it floats above, once the matter is settled.
    std::optional<Vec3> targetNode;
    float angle = 0;
    bool enteredWater = false;
    int checkCounter = 0;
};

// The beacon in the player's hand, which is hidden while the thrown one exists.
class beaconModel : public Component {
public:
    void disableModel(float delay) { setShown(false, delay); }
    void enableModel(float delay) { setShown(true, delay); }

private:
    // The wait may have been cut short.
    void onEnable() override { apply(); }

    void setShown(bool state, float delay);
    Routine applyAfter(float delay);
    void apply();

    bool shown = true;
};
