/*
 * Carries a race from the countdown to the player's last lap line. startRace resets every racer,
 * and the countdown then sets isRacing and releases the vehicles. From there the triggers drive
 * it: each raceCheckpoint reports a vehicle, the manager finds its racer and checks that the
 * crossing is due, and advance records it and ranks everybody anew. When entry 0 of raceVehicles
 * completes its last lap, raceFinished takes over.
 */
#include "world/vehicles/raceManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Text.h"
#include "ui/audio/musicManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

const Registered<raceManager, raceCheckpoint> registered;

constexpr int redFlashes = 3;
constexpr float redTime = 0.5f;
constexpr float greenTime = 2;
// What each checkpoint behind the leader costs in the ranking, in seconds.
constexpr float checkpointPenalty = 20;

} // namespace

void raceManager::raceWaypoint::describe(Type<raceWaypoint>& type)
{
    type.field("waypoints", &raceWaypoint::waypoints);
}

void raceManager::raceVehicle::describe(Type<raceVehicle>& type)
{
    type.field("vehicleScript", &raceVehicle::vehicleScript).field("startingPos", &raceVehicle::startingPos);
}

void raceManager::describe(Type<raceManager>& type)
{
    type.field("waypoints", &raceManager::waypoints)
        .field("checkpoints", &raceManager::checkpoints)
        .field("raceVehicles", &raceManager::raceVehicles)
        .field("totalLaps", &raceManager::totalLaps)
        .field("redLight", &raceManager::redLight)
        .field("greenLight", &raceManager::greenLight)
        .field("redInactive", &raceManager::redInactive)
        .field("redActive", &raceManager::redActive)
        .field("greenInactive", &raceManager::greenInactive)
        .field("greenActive", &raceManager::greenActive)
        .field("beep1", &raceManager::beep1)
        .field("beep2", &raceManager::beep2)
        .field("placeText", &raceManager::placeText)
        .field("lapText", &raceManager::lapText)
        .field("finishText", &raceManager::finishText)
        .field("cutsceneAtEnd", &raceManager::cutsceneAtEnd)
        .field("finishRaceCamera", &raceManager::finishRaceCamera)
        .field("cameraTime", &raceManager::cameraTime)
        .field("catFace", &raceManager::catFace)
        .field("catSound", &raceManager::catSound)
        .field("raceSong", &raceManager::raceSong)
        .state("isRacing", &raceManager::isRacing)
        .state("raceTime", &raceManager::raceTime)
        .state("finishedRace", &raceManager::finishedRace);
}

void raceManager::onCreate()
{
    // Holds everybody on the grid until the countdown ends, so the vehicle of each racer must be
    // set by now.
    stopVehicles();
    if (redLight && greenLight) {
        redLight->material().setColor(redInactive);
        greenLight->material().setColor(greenInactive);
    }
}

void raceManager::startRace()
{
    setRaceMusicState(true);
    finishedRace = false;
    raceTime = 0;
    for (raceVehicle& racer : raceVehicles) {
        // Rebuilding the record puts laps, checkpoints and times back to their defaults; only the
        // two references are carried over.
        racer = {.vehicleScript = racer.vehicleScript, .startingPos = racer.startingPos, .place = 1};
        racer.vehicleScript->resetNode();
        racer.vehicleScript->getNewNode();
    }
    // Until the first checkpoint ranks them, the player is shown last: 4/4 among four racers.
    raceVehicles.at(0).place = countOf(raceVehicles);
    // Only the countdown sets isRacing and releases the vehicles, and it needs both lights.
    if (redLight && greenLight)
        start(countdown());
}

Routine raceManager::countdown()
{
    co_await seconds(1);
    for (int flash = 0; flash < redFlashes; ++flash) {
        // Started and not awaited, so that the light goes off by itself while the beat stays at
        // one second. The reds come on 1, 2 and 3 seconds after the start and the green at 4, when
        // the vehicles go at once rather than after the green's two seconds.
        start(setLight(redLight, redInactive, redActive, redTime));
        playSound(beep1);
        co_await seconds(1);
    }
    start(setLight(greenLight, greenInactive, greenActive, greenTime));
    playSound(beep2);
    isRacing = true;
    setVehicleState(true);
}

// Takes its arguments by value, because they must outlive the wait.
Routine raceManager::setLight(Ref<Renderer> rend, Color off, Color on, float delay)
{
    rend->material().setColor(on);
    co_await seconds(delay);
    rend->material().setColor(off);
}

void raceManager::update()
{
    // The clock stands at 0 through the countdown. After the finish this also keeps the texts that
    // raceFinished blanks from being filled again.
    if (!isRacing)
        return;
    raceTime += Time::delta();
    placeText->text = fmt::format("Position {}/{}", raceVehicles[0].place, raceVehicles.size());
    lapText->text = fmt::format("Lap {}/{}", raceVehicles[0].currentLap, totalLaps);
}

// Only the next checkpoint in order counts: after 2, a racer gets 3, while 2 again or a skip to 4
// changes nothing.
void raceManager::vehicleHitCheckpoint(const basicVehicle& target, int checkpoint)
{
    for (raceVehicle& racer : raceVehicles)
        if (racer.vehicleScript.get() == &target && checkpoint == racer.checkpoint + 1)
            advance(racer, checkpoint);
}

void raceManager::vehicleHitLapMarker(const basicVehicle& v)
{
    for (raceVehicle& racer : raceVehicles) {
        // A lap counts only once the last checkpoint is passed. With five of them, a racer who has
        // reached 4 crosses the line for nothing, and so does one who has just left the grid.
        if (racer.vehicleScript.get() != &v || racer.checkpoint != countOf(checkpoints))
            continue;
        ++racer.currentLap;
        // Comes before the test for the end, so that the place handed to raceFinished includes
        // this crossing.
        advance(racer, 0);
        // Laps count from 1, so with three laps the third valid crossing makes this 4 and ends the
        // race. A rival who gets there first does not end it.
        if (racer.currentLap > totalLaps && &racer == &raceVehicles[0])
            raceFinished(racer.place);
    }
}

// The record must be complete before the places are worked out from it. The total goes on growing
// over the laps, while the checkpoint falls back to 0 at the lap line.
void raceManager::advance(raceVehicle& racer, int checkpoint)
{
    racer.checkpoint = checkpoint;
    ++racer.totalCheckpoint;
    racer.checkpointTime = raceTime;
    updatePlaces();
}

// Equal scores share the worse of their places.
void raceManager::updatePlaces()
{
    // The leader's count is the base, so whoever has the most pays no penalty. With 12 passed, the
    // last at 60 seconds, the score is 60; a racer with 11, the last at 58 seconds, gets 20 + 58 =
    // 78.
    const int most = std::ranges::max(raceVehicles, {}, &raceVehicle::totalCheckpoint).totalCheckpoint;
    for (raceVehicle& racer : raceVehicles)
        racer.raceTimeScore =
            static_cast<float>(most - racer.totalCheckpoint) * checkpointPenalty + racer.checkpointTime;
    // A loop of its own, since a place needs the new scores of all. Each racer counts itself too,
    // so the best gets 1; scores of 60, 78 and 78 give places 1, 3 and 3.
    for (raceVehicle& racer : raceVehicles)
        racer.place = static_cast<int>(std::ranges::count_if(
            raceVehicles, [&](const raceVehicle& other) { return other.raceTimeScore <= racer.raceTimeScore; }));
}

Ref<SceneObject> raceManager::getNextNode(Ref<SceneObject> curNode) const
{
    // Stays 0 for a node that is in no group. The last group wraps round to the first: of ten,
    // group 9 leads to 0.
    std::size_t next = 0;
    for (std::size_t group = 0; group < waypoints.size(); ++group)
        if (std::ranges::count(waypoints[group].waypoints, curNode) > 0)
            next = (group + 1) % waypoints.size();
    // Throws if the course has no groups at all.
    return Random::pick(waypoints.at(next).waypoints);
}

void raceManager::setVehicleState(bool state)
{
    for (const raceVehicle& racer : raceVehicles)
        racer.vehicleScript->setVehicleState(state);
}

void raceManager::setRaceMusicState(bool state) const
{
    const auto music = musicManager::manager();
    // Without a raceSong the start of a race leaves the music as it is, but the end still picks a
    // random song.
    if (music && !state)
        music->setRandomSong();
    else if (music && raceSong)
        music->setToSpecificSong(raceSong);
}

void raceManager::playSound(const Asset<AudioClip>& s) const
{
    get<AudioSource>()->playOneShot(s);
}

void raceCheckpoint::describe(Type<raceCheckpoint>& type)
{
    type.field("checkpoint", &raceCheckpoint::checkpoint)
        .field("lapMarker", &raceCheckpoint::lapMarker)
        .field("manager", &raceCheckpoint::manager);
}

void raceCheckpoint::onTriggerEnter(Collider& other)
{
    const Ref<basicVehicle> vehicle = other.get<basicVehicle>();
    // On a lap marker the checkpoint number is not looked at. Colliders without a vehicle are
    // ignored.
    if (vehicle && lapMarker)
        manager->vehicleHitLapMarker(*vehicle);
    else if (vehicle)
        manager->vehicleHitCheckpoint(*vehicle, checkpoint);
}
