#pragma once

#include "game.h"

class basicVehicle;

// Runs a race of the player against rivals: the start lights, laps and places, the rivals' route, and the end. A win
// leads into a cutscene; a loss puts everybody back on the grid.
class raceManager : public Component {
public:
    // Nodes side by side, of which a rival picks one.
    struct raceWaypoint {
        std::vector<Ref<SceneObject>> waypoints;

        static void describe(Type<raceWaypoint>& type);
    };

    struct raceVehicle {
        Ref<basicVehicle> vehicleScript;
        Ref<SceneObject> startingPos;
        float checkpointTime = 0;
        int currentLap = 1;
        // The last one passed in this lap.
        int checkpoint = 0;
        // Checkpoints and lap lines passed in the whole race.
        int totalCheckpoint = 0;
        int place = 0;
        // Lower is better.
        float raceTimeScore = 0;

        static void describe(Type<raceVehicle>& type);
    };

    std::vector<raceWaypoint> waypoints;
    // Only their number counts.
    std::vector<Ref<SceneObject>> checkpoints;
    // The player's comes first.
    std::vector<raceVehicle> raceVehicles;
    int totalLaps = 3;
    Ref<Renderer> redLight;
    Ref<Renderer> greenLight;
    Color redInactive;
    Color redActive;
    Color greenInactive;
    Color greenActive;
    Asset<AudioClip> beep1;
    Asset<AudioClip> beep2;
    Ref<Text> placeText;
    Ref<Text> lapText;
    // On a canvas of its own: the HUD's is off by then.
    Ref<Text> finishText;
    Ref<SceneObject> cutsceneAtEnd;
    Ref<SceneObject> finishRaceCamera;
    float cameraTime = 8;
    Asset<Texture> catFace;
    Asset<AudioClip> catSound;
    Asset<AudioClip> raceSong;

    void startRace();
    void vehicleHitCheckpoint(const basicVehicle& target, int checkpoint);
    void vehicleHitLapMarker(const basicVehicle& v);
    // A node of the group after that of `curNode`, or else of the first.
    Ref<SceneObject> getNextNode(Ref<SceneObject> curNode) const;
    void setVehicleState(bool state);
    void stopVehicles() { setVehicleState(false); }

    static void describe(Type<raceManager>& type);

private:
    void onCreate() override;
    void update() override;

    void setRaceMusicState(bool state) const;
    void playSound(const Asset<AudioClip>& s) const;
    Routine countdown();
    Routine setLight(Ref<Renderer> rend, Color off, Color on, float delay);
    void advance(raceVehicle& racer, int checkpoint);
    void updatePlaces();

    void raceFinished(int playerPlace);
    static void ejectPlayer(bool activeState);
    Routine showPlace(int p);
    Routine fadeResult(float from, float to);
    Routine finishCamDelay(int p);
    Routine stopCamera();
    Routine offerRetry();

    bool isRacing = false;
    float raceTime = 0;
    bool finishedRace = false;
};

// Reports the vehicles that pass a checkpoint, or the lap line.
class raceCheckpoint : public Component {
public:
    int checkpoint = 1;
    bool lapMarker = false;
    Ref<raceManager> manager;

    static void describe(Type<raceCheckpoint>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
