#pragma once

#include "game.h"

class asteroidShip;

// The asteroid field's clock. Until it runs out, asteroids from a pool and now and then a pickup appear in a window
// round this object, which travels ahead of the ship.
class asteroidSpawner : public Component {
public:
    // Appears only while its side mission is active.
    struct questItem {
        Template questObject;
        std::string missionName;

        static void describe(Type<questItem>& type);
    };

    std::vector<Template> asteroids;
    // Seconds between rolls.
    float spawnSpeed = 0.5f;
    float spawnHeight = 10;
    float spawnWidth = 20;
    Ref<SceneObject> asteroidParent;
    // Seconds left.
    float spawnTime = 80;
    std::string loadToScene = "starmap";
    bool completeStory = false;
    int completeStoryId = 0;
    // The chances are percent of the rolls.
    Template healthRing;
    float healthRingChance = 2;
    Template lootBarrel;
    float lootBarrelChance = 0;
    std::vector<questItem> questItems;
    float questPickupChance = 3;
    Ref<asteroidShip> playerShip;

    static void describe(Type<asteroidSpawner>& type);

private:
    void onStart() override;
    void update() override;

    void buildAsteroids();
    void resetMiddleCount() { middleCount = Random::range(12, 24); }
    void spawnAsteroid();
    void launchAsteroid();
    void spawnQuestItem();
    void spawnPickup(const Template& pickup, bool tumbles);
    Vec3 placeInWindow() const;
    void finishScene();
    Routine delayLoadScene();

    std::vector<Ref<SceneObject>> allAsteroids;
    // The next of the pool.
    std::size_t step = 0;
    float sinceRoll = 0;
    // Asteroids until one comes straight at the ship.
    int middleCount = 0;
    bool canSpawn = true;
};
