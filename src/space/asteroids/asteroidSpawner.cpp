/*
 * Runs the asteroid field against a countdown. Every spawnSpeed seconds update() has
 * spawnAsteroid() draw one random number, which decides between a health ring, a loot barrel, a
 * quest item and a rock. Rocks come from a pool built at the start and are reused in turn, while
 * pickups are instantiated when drawn. When spawnTime runs out and the ship is still alive,
 * finishScene() stops the spawning, makes the ship immune and loads the next scene after a fade.
 */
#include "space/asteroids/asteroidSpawner.h"

#include "engine/physics/RigidBody.h"
#include "space/asteroids/asteroidShip.h"
#include "story/missions/sideMissionManager.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<asteroidSpawner> registered;

constexpr int poolSize = 100;
// Pickups keep to the middle of the window.
constexpr float pickupSpread = 1.f / 3;

Vec3 randomSpin()
{
    return {Random::range(-1.f, 1.f), Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
}

} // namespace

void asteroidSpawner::questItem::describe(Type<questItem>& type)
{
    type.field("questObject", &questItem::questObject).field("missionName", &questItem::missionName);
}

void asteroidSpawner::describe(Type<asteroidSpawner>& type)
{
    type.field("asteroids", &asteroidSpawner::asteroids)
        .field("spawnSpeed", &asteroidSpawner::spawnSpeed)
        .field("spawnHeight", &asteroidSpawner::spawnHeight)
        .field("spawnWidth", &asteroidSpawner::spawnWidth)
        .field("asteroidParent", &asteroidSpawner::asteroidParent)
        .field("spawnTime", &asteroidSpawner::spawnTime)
        .sceneField("loadToScene", &asteroidSpawner::loadToScene)
        .field("completeStory", &asteroidSpawner::completeStory)
        .field("completeStoryId", &asteroidSpawner::completeStoryId)
        .field("healthRing", &asteroidSpawner::healthRing)
        .field("healthRingChance", &asteroidSpawner::healthRingChance)
        .field("lootBarrel", &asteroidSpawner::lootBarrel)
        .field("lootBarrelChance", &asteroidSpawner::lootBarrelChance)
        .field("questItems", &asteroidSpawner::questItems)
        .field("questPickupChance", &asteroidSpawner::questPickupChance)
        .field("playerShip", &asteroidSpawner::playerShip);
}

void asteroidSpawner::onStart()
{
    resetMiddleCount();
    buildAsteroids();
}

// Makes the whole pool up front, each rock from a randomly picked template, and leaves it inactive
// until launchAsteroid() reaches it.
void asteroidSpawner::buildAsteroids()
{
    for (int made = 0; made < poolSize; ++made) {
        SceneObject& rock = instantiate(*Random::pick(asteroids), object().position());
        rock.setParent(asteroidParent);
        rock.setActive(false);
        allAsteroids.emplace_back(rock);
    }
}

void asteroidSpawner::update()
{
    if (!canSpawn)
        return;
    sinceRoll += Time::delta();
    if (sinceRoll > spawnSpeed) {
        // Resetting to zero drops any overshoot, so a long frame yields one spawn and not a burst.
        sinceRoll = 0;
        spawnAsteroid();
    }
    spawnTime -= Time::delta();
    if (spawnTime <= 0)
        finishScene();
}

void asteroidSpawner::spawnAsteroid()
{
    // The chances lie end to end on a scale of 0 to 100. With rings at 2, barrels at 0 and quest
    // items at 3, a roll of 1.5 is a ring, 4 a quest item and 50 a rock. A kind with no template
    // set leaves its share to the rocks.
    const float roll = Random::range(0.f, 100.f);
    const float barrelsEnd = healthRingChance + lootBarrelChance;
    if (healthRing && roll < healthRingChance)
        spawnPickup(healthRing, false);
    else if (lootBarrel && roll > healthRingChance && roll < barrelsEnd)
        spawnPickup(lootBarrel, true);
    else if (!questItems.empty() && roll > barrelsEnd && roll < barrelsEnd + questPickupChance)
        spawnQuestItem();
    else
        launchAsteroid();
}

// An offset centred on this object: a width of 20 and a height of 10 give x from -10 to 10 and y
// from -5 to 5.
Vec3 asteroidSpawner::placeInWindow() const
{
    const float y = Random::range(-spawnHeight / 2, spawnHeight / 2);
    const float x = Random::range(-spawnWidth / 2, spawnWidth / 2);
    return {x, y, 0};
}

void asteroidSpawner::launchAsteroid()
{
    Vec3 offset = placeInWindow();
    // Counts down per rock: from 12, the twelfth starts in the dead centre and a new count is
    // drawn. A player who just holds the middle is therefore still met by rocks.
    if (--middleCount <= 0) {
        offset = Vec3::zero;
        resetMiddleCount();
    }
    SceneObject& rock = *allAsteroids[step];
    // Wraps round to the oldest rock. With 100 rocks and at least half a second between rolls,
    // each has 50 seconds or more before it is taken back.
    step = (step + 1) % allAsteroids.size();
    // Afresh, so that one that is still out there from its last turn fades in too.
    rock.setActive(false);
    rock.setPosition(object().position() + offset);
    rock.setActive(true);
    RigidBody& body = *rock.get<RigidBody>();
    // The ship flies toward +z, so the mostly negative z range sends most rocks to meet it.
    body.setVelocity({Random::range(-2.f, 2.f), Random::range(-2.f, 2.f), Random::range(-24.f, 6.f)});
    body.setAngularVelocity(randomSpin());
}

// The first item in list order whose mission is active wins. If none is, or there is no mission
// manager, this roll produces nothing, not even a rock.
void asteroidSpawner::spawnQuestItem()
{
    const auto missions = sideMissionManager::manager();
    for (const questItem& item : questItems)
        if (missions && missions->isMissionActive(item.missionName))
            return spawnPickup(item.questObject, true);
}

// Pickups move at half the rocks' range along z, and a third of the window keeps them within about
// 3.3 across and 1.7 up or down at the default size.
void asteroidSpawner::spawnPickup(const Template& pickup, bool tumbles)
{
    RigidBody& body = *instantiate(*pickup, object().position() + placeInWindow() * pickupSpread).get<RigidBody>();
    body.setVelocity({0, 0, Random::range(-12.f, 3.f)});
    if (tumbles)
        body.setAngularVelocity(randomSpin());
}

void asteroidSpawner::finishScene()
{
    // A ship already dying has its own routine loading the death scene, so the field must not load
    // another.
    if (playerShip->died)
        return;
    // Clearing canSpawn ends update()'s work, so this runs once. Clearing canHurt keeps the ship
    // from dying in the four seconds before the scene changes.
    playerShip->canHurt = canSpawn = false;
    if (completeStory)
        storyManager::story()->completedStory(completeStoryId);
    start(delayLoadScene());
}

Routine asteroidSpawner::delayLoadScene()
{
    co_await seconds(2);
    if (faderManager::fader)
        faderManager::fader->doFadeOut();
    co_await seconds(2);
    Scenes::load(loadToScene);
}
