/*
 * Starts a planet: hides the screen, seeds the random source, fills the prop pools, then either
 * drops the pod on a hand-built planet or begins growing terrain from a start piece. While the
 * terrain grows, update adds up time, and once enough has passed it lifts the cover and switches
 * off the pieces' overlap checks. The setup steps draw from one seeded sequence, so a draw added
 * or moved changes what follows.
 */
#include "planet/terrain/terrainGenerator.h"

#include "foundation/startup/loadingScreen.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/treeScanCreator.h"
#include "planet/props/scenePropsManager.h"
#include "planet/terrain/terrainManager.h"
#include "planet/weather/weatherManager.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "space/pod/podManager.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<terrainGenerator> registered;

// Seconds without a verdict after which growth counts as over.
constexpr float quietTime = 1.25f;

void reseedAndRepaint(std::string_view purpose)
{
    const std::int64_t seed = atmosphereManager::planetSeed();
    // The same seed restarts the same sequence, so whatever is drawn after this repeats for the
    // planet. The colors are reset afterwards, so any draw made there repeats too.
    Random::seed(seed);
    Log::error("RANDOM SEED CALLED FOR TERRAIN GENERATOR: {} {}", purpose, seed);
    if (const auto atmosphere = atmosphereManager::atmosphere())
        atmosphere->resetGameColors();
}

// Gives the pod, or none.
Ref<podManager> dropPodAt(Ref<SceneObject> place, Ref<SceneObject> facing)
{
    const auto dropPod = Scenes::find("dropPod");
    // With the pod or either place absent nothing is moved, and callers must expect none.
    if (!dropPod || !place || !facing)
        return nullptr;
    const auto pod = dropPod->get<podManager>();
    // Only the yaw of the facing object is passed on, so a tilted marker doesn't tilt the pod.
    pod->setDropPoint(place->position(), {0, facing->eulerAngles().y, 0}, true);
    return pod;
}

} // namespace

void terrainGenerator::terrainLimit::describe(Type<terrainLimit>& type)
{
    type.field("limit", &terrainLimit::limit).state("count", &terrainLimit::count);
}

void terrainGenerator::describe(Type<terrainGenerator>& type)
{
    type.field("staticPlanet", &terrainGenerator::staticPlanet)
        .field("staticDroppodStart", &terrainGenerator::staticDroppodStart)
        .field("dropPoint", &terrainGenerator::dropPoint)
        .field("startPointPosition", &terrainGenerator::startPointPosition)
        .field("startPoints", &terrainGenerator::startPoints)
        .field("intersections", &terrainGenerator::intersections)
        .field("intersectionLimit", &terrainGenerator::intersectionLimit)
        .field("walls", &terrainGenerator::walls)
        .field("useOnStart", &terrainGenerator::useOnStart)
        .field("approachScene", &terrainGenerator::approachScene)
        .field("useWeather", &terrainGenerator::useWeather)
        .field("spawnLimit", &terrainGenerator::spawnLimit)
        .state("spawnCount", &terrainGenerator::spawnCount)
        .state("didFade", &terrainGenerator::didFade)
        .message("setupGame", &terrainGenerator::setupGame)
        .message("doColorSetup", &terrainGenerator::doColorSetup);
}

void terrainGenerator::onStart()
{
    if (useOnStart)
        setupGame();
}

// The order of these steps is the order of the seeded draws: changing it changes every planet.
Routine terrainGenerator::setUp()
{
    if (!staticPlanet) {
        // Clearing both starts update's count from zero; while didFade is set, update does
        // nothing.
        didFade = false;
        fadeCounter = 0;
        if (faderManager::fader)
            faderManager::fader->setToFaded();
        if (loadingScreen::screen)
            loadingScreen::screen->turnOnLoading();
        // Or a harsh climate would strike in the one frame before the growth begins.
        playerHealth::invincible = true;
        co_await endOfFrame();
    }
    // Seeding comes after the wait, so draws made by other code during that frame can't shift the
    // sequence.
    reseedAndRepaint("!DEBUG");
    // This must run before terrain appears, because createNewProps empties the lists in which
    // terrain nodes register themselves. An approach scene gets neither props nor weather.
    if (const auto props = scenePropsManager::props(); props && !approachScene)
        props->createNewProps();

    // A hand-built planet needs only the pod placed: position from one marker, direction from the
    // other.
    if (staticPlanet)
        dropPodAt(staticDroppodStart, dropPoint);
    else
        beginGrowth();

    if (const auto weather = weatherManager::weatherSys(); weather && !approachScene)
        useWeather ? weather->doPlanetWeather() : weather->turnOffWeather();
}

void terrainGenerator::beginGrowth()
{
    // The pod gives it back on landing.
    if (playerControls::player)
        playerControls::player->get<playerHealth>()->canGetHurt(false);
    object().add<treeScanCreator>().createTreeScans();

    SceneObject& startPiece = instantiate(*Random::pick(startPoints), startPointPosition);
    terrainManager& manager = *startPiece.get<terrainManager>();
    manager.completeSpawn();
    // An authored start wins, and getDropRandomPoint isn't called then. The result is kept in
    // dropPoint and serves as both place and facing for the pod.
    dropPoint = staticDroppodStart ? staticDroppodStart : manager.getDropRandomPoint();
    if (const auto pod = dropPodAt(dropPoint, dropPoint))
        pod->checkExclusiveSpawn(true);

    // The upper end is left out, so four intersections give an index from 0 to 3. The same index
    // goes to the spawn and to the limit count, and the two must agree.
    const int ip = Random::range(0, countOf(intersections));
    start(spawnTerrainToNode(startPiece, intersections.at(ip), ip));
    addLimitCount(ip);
}

void terrainGenerator::update()
{
    if (didFade)
        return;
    fadeCounter += Time::delta();
    // At 60 frames a second, 1.25 seconds is 75 frames without the counter being set back.
    if (fadeCounter >= quietTime)
        reveal();
}

void terrainGenerator::reveal()
{
    // Set first, so that update stops counting and the reveal happens once for each setup.
    didFade = true;
    if (faderManager::fader)
        faderManager::fader->doFadeIn();
    if (loadingScreen::screen)
        loadingScreen::screen->turnOffLoading();

    // The overlap checks have done their work, and every shot and creature would go on meeting them.
    for (const Ref<terrainManager>& piece : Scenes::findAll<terrainManager>())
        if (piece->localIntersect)
            piece->localIntersect->setActive(false);
}

void terrainGenerator::doColorSetup()
{
    // This restarts the random sequence as well as the colors, so later draws begin again from the
    // planet's seed.
    reseedAndRepaint("COLOR SETUP");
}
