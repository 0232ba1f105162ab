#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class faderManager;
class screenManager;

// The drop pod that brings the player down to a planet and up again, shelters her in between, and hops to her beacon.
// It is carried from scene to scene, and in each stays parked, unseen, until it is given a drop point.
class podManager : public ComponentSingleton<podManager> {
public:
    // May be none.
    static Ref<podManager> pod() { return Instance(); }

    Ref<SceneObject> player;
    // All that can be seen or touched.
    Ref<SceneObject> hull;
    Asset<AudioClip> landSound, doorSequence, doorUnlock, gasHiss, launchSound, landSlowSound, pickupSound;
    Ref<ParticleSystem> airlockParticle;
    std::vector<Ref<ParticleSystem>> jetParticles, exhaustParticles;
    Ref<screenManager> screenM;
    // A drop point to use as soon as it starts.
    Ref<SceneObject> staticLandingPoint;
    // By default the scene's.
    Ref<faderManager> fader;
    // Shown during descents.
    Ref<SceneObject> damageTrigger;
    // Shown while the player is outside.
    Ref<SceneObject> bottomBar;
    Template exclusiveVehicle;

    // A descent takes the player along, and the door frees her.
    bool movePlayer = true;
    bool doLandSounds = true;
    // The next drop point leaves the player where she is.
    bool usingCheckpoint = false;
    bool parked = true;
    bool landed = false;
    bool takeOff = false;
    // She has stepped into the landed pod.
    bool playerHere = false;

    // Only the yaw of `rot` counts.
    void setDropPoint(Vec3 other, Vec3 rot, bool a_MovePlayer);
    void checkExclusiveSpawn(bool landing);
    void doTakeOff();
    void goToBeacon(Vec3 pos);
    void checkpointOverride();
    void cancelMovePlayer();
    void stopLandSounds() { doLandSounds = false; }
    void resetDisplay();
    Vec3 location() const { return object().position(); }

    void controlPlayer(bool state);
    void activateDamageTrigger(bool state);
    void doSound(const Asset<AudioClip>& clip);
    Routine openDoor();
    void closeDoor();

    static void describe(Type<podManager>& type);

private:
    void RegisterInstance() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void setParked(bool state);
    void leaveScene();
    Routine restoreOutdoors();
    Routine endOverride();
    void takeAboard();
    void releasePlayer();

    void descend();
    void doLand();
    void climb();
    Routine loadStarmap();

    Routine takeOffAndLand(Vec3 pos);
    Routine hopUp(Vec3 to);
    Routine hopAcross(Vec3 to);
    Routine hopDown(Vec3 to);
    void facePlayer();
    Routine startJetParticles(float delay);
    Routine stopJetParticles(float delay);
    Routine startExhaustParticles(float delay);
    Routine stopExhaustParticles(float delay);

    bool isPlayerAtLandedPod(const Collider& other) const;
    void welcomePlayer();
    void heal();

    Vec3 startPos;
    Vec3 dropPos;
    // The progress of the descent, 0..1.
    float goTime = 0;
    // Of the climb at take-off.
    float speed = 0;
    float healCounter = 0;
    bool rotateToPlayer = false;
    RoutineHandle hop;
};

// The trigger below the pod that crushes enemies.
class podDamage : public Component {
    void onTriggerEnter(Collider& other) override;
};

// Keeps the pod from taking the player along in its scene.
class stopDropPod : public Component {
    void onStart() override { start(cancelBoarding()); }

    Routine cancelBoarding();
};
