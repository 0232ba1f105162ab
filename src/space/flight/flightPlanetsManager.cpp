/*
 * Stands the planets of one system around the sun, colours them, and turns a contact in flight
 * into a landing or a crash. setPlanetRotation fills a record and marks it active, and the
 * colouring and the arrival skip records that are not. The triggers report back with the index
 * they were given there, and count only while the ship flies. Both endings switch flying off
 * first, so a further contact does nothing.
 */
#include "space/flight/flightPlanetsManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"
#include "space/flight/planetIcon.h"
#include "space/flight/starmapShip.h"
#include "space/ship/shipManager.h"
#include "space/starmap/starmapManager.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<flightPlanetsManager, flightPlanetTrigger> registered;

// Squeezes the orbit angles into a fan beyond the sun, where the ship can see them.
constexpr float fanDivisor = 3.5f;

void closeDialogue()
{
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->closeDialogue();
}

} // namespace

// `info` and `active` are left out, because setPlanetRotation fills them for each system.
void flightPlanetsManager::flightPlanet::describe(Type<flightPlanet>& type)
{
    type.field("planetParent", &flightPlanet::planetParent)
        .field("planet", &flightPlanet::planet)
        .field("planetStation", &flightPlanet::planetStation)
        .field("station", &flightPlanet::station)
        .field("iconPlanet", &flightPlanet::iconPlanet)
        .field("iconStation", &flightPlanet::iconStation)
        .field("ground", &flightPlanet::ground)
        .field("wall", &flightPlanet::wall);
}

void flightPlanetsManager::describe(Type<flightPlanetsManager>& type)
{
    type.field("planets", &flightPlanetsManager::planets)
        .field("ship", &flightPlanetsManager::ship)
        .field("starmap", &flightPlanetsManager::starmap)
        .field("explosionParticle", &flightPlanetsManager::explosionParticle)
        .field("explosionPos", &flightPlanetsManager::explosionPos);
}

// `planetNum` must be an index into `planets`, or at() throws. `systemName` is shared by all
// records, since the names of the stations are built from it later, on arrival.
void flightPlanetsManager::setPlanetRotation(int planetNum, const Orbit& orbit, const std::string& sysName)
{
    systemName = sysName;
    flightPlanet& record = planets.at(planetNum);
    record.info = orbit.planet;
    record.active = true;
    // Both triggers carry the index of the record. One that was not set up still holds -1, which
    // setArrivedPlanet turns away.
    record.planet->pNum = record.station->pNum = planetNum;

    const auto rot = static_cast<float>(orbit.angle);
    // Yaw gets the squeezed angle and roll the full one: an orbit at 70 degrees gives a yaw of 70
    // / 3.5 + 180 = 200 and a roll of 70. A full circle thus spans only about 103 degrees of yaw.
    record.planetParent->setLocalEulerAngles({0, rot / fanDivisor + 180, rot});
    record.planetParent->setActive(true);
    record.planetStation->setActive(orbit.hasStation);
    if (record.iconPlanet)
        record.iconPlanet->setTarget(record.info.name);
    if (record.iconStation && orbit.hasStation)
        record.iconStation->setTarget(record.info.station(systemName).name);
}

// The ship calls this as it starts to fly, so the orbits must have been set before. The colours
// come from shared objects that each planet overwrites in turn, so they are copied into the
// materials of the record before the next one is worked out.
void flightPlanetsManager::setPlanetColors()
{
    storyManager& story = *storyManager::story();
    for (const flightPlanet& record : planets) {
        if (!record.active)
            continue;
        const Destination& planet = record.info;
        planet.saveClimate();
        Log::info("TEMP IS: {}", toText(planet.temp));
        atmosphereManager::atmosphere()->seedSetupAtmosphere(planet.seed);
        Log::info("ATTEMPTING TO SETUP {} COLORS WITH SEED: {}", planet.name, planet.seed);

        const bool authored = story.isStaticPlanet(planet.seed);
        if (authored)
            story.applyStoryColors(planet.seed);
        record.ground->setColor(authored ? story.groundColor->color() : colorManager::groundColor);
        record.wall->setColor(authored ? story.wallColor->color() : colorManager::wallColor);
    }
}

// The records keep their old `info`. Clearing `active` is what stops an arrival or a colouring
// from using it.
void flightPlanetsManager::clearPlanets()
{
    clearAllPlanetUI();
    for (flightPlanet& record : planets) {
        record.planetParent->setActive(false);
        record.planetStation->setActive(false);
        record.active = false;
    }
}

// Goes through every record, active or not, so a marker can't outlast its system.
void flightPlanetsManager::clearAllPlanetUI()
{
    for (const flightPlanet& record : planets)
        for (const Ref<planetIcon>& icon : {record.iconPlanet, record.iconStation})
            if (icon)
                icon->clearTarget();
}

void flightPlanetsManager::setArrivedPlanet(int num, bool isStation)
{
    // A record of no system, or none at all, hands nothing over.
    if (num < 0 || num >= countOf(planets) || !planets[num].active)
        return;
    const Destination& planet = planets[num].info;
    // The station goes with its own name and seed, as from the page: the station approach knows a story station by its
    // name, and the last planet's name would show another.
    const Destination reached = isStation ? planet.station(systemName) : planet;
    if (reached.isLocked()) {
        // The notification bar may be none. The return stands outside that check, so a locked
        // place refuses the landing with or without a message.
        if (const auto bar = notificationManager::notify())
            bar->showNotification("No Landing Data", 2.5f, nullptr, false);
        return;
    }
    // Flying ends only after the lock check, which is how the ship can pass through a locked place
    // and go on.
    ship->setFlyingState(false);
    clearAllPlanetUI();
    reached.chooseScene();
    reached.land(true);
}

// Flying is switched off before the crash starts, so touching the sun or a planet during the
// explosions can't start a second ending.
void flightPlanetsManager::hitSun()
{
    ship->setFlyingState(false);
    starmap->traveling = true;
    clearAllPlanetUI();
    start(crash());
}

Routine flightPlanetsManager::crash()
{
    closeDialogue();
    shipManager::hullHealth = 0;
    // Runs beside the wait below: 10 explosions at 0.25 seconds each take 2.5 seconds, so the last
    // has appeared before the fade at 3.
    start(doExplosions(10));
    co_await seconds(3);
    // Closed once more, for a dialogue that opened during the wait.
    closeDialogue();
    co_await starmap->fadeToDeathScene();
}

Routine flightPlanetsManager::doExplosions(int count)
{
    co_await endOfFrame();
    for (int i = 0; i < count; ++i) {
        const float x = Random::range(-1.f, 1.f);
        const float y = Random::range(-1.f, 1.f);
        // Scattered by up to one unit sideways and up or down, at the depth of `explosionPos`.
        instantiate(*explosionParticle, explosionPos->position() + Vec3{x, y, 0});
        co_await seconds(0.25f);
    }
}

// `pNum` is missing here because it is assigned in setPlanetRotation. The sun has no use for it.
void flightPlanetTrigger::describe(Type<flightPlanetTrigger>& type)
{
    type.field("isStation", &flightPlanetTrigger::isStation)
        .field("isSun", &flightPlanetTrigger::isSun)
        .field("flight", &flightPlanetTrigger::flight);
}

// The sun also sweeps over the ship on every journey.
void flightPlanetTrigger::onTriggerEnter(Collider& other)
{
    if (!other.object().hasTag("Player") || !flight->ship->flying)
        return;
    if (isSun)
        flight->hitSun();
    else
        flight->setArrivedPlanet(pNum, isStation);
}
