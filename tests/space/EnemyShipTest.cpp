#include "space/combat/enemyShip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Convex.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/saves/saveManager.h"
#include "space/combat/gunGimbal.h"
#include "space/combat/shipSpawner.h"
#include "support/EngineTest.h"

class EnemyShipTest : public EngineTest {
protected:
    EnemyShipTest()
    {
        load(R"(
objects:
  - {name: mark, at: [-3, 0, 0]}
  - name: fighter
    use: combat/raider
    at: [0, 0, 200]
    components: {enemyShip: {staticTarget: /mark, shootBullets: false}, enemyShipHealth: {health: 10}}
)");
    }

    SceneObject& fighter() const { return at("fighter"); }
};

TEST_F(EnemyShipTest, FliesLevelWhileItsHeadingCrossesNorth)
{
    for (int frame = 0; frame < 120; ++frame) {
        at("mark").translate(Vec3::right * 0.1f);
        step();
        ASSERT_LT(std::abs(deltaAngle(0, fighter().eulerAngles().z)), 3) << "in frame " << frame;
    }
}

TEST_F(EnemyShipTest, CountsOneHitInATenthOfASecondAndSmokesBeforeItDies)
{
    const Ref<enemyShipHealth> hull = fighter().get<enemyShipHealth>();
    hull->gotHit(4);
    run(0.05);
    hull->gotHit(4);
    EXPECT_EQ(hull->health, 6);
    EXPECT_FALSE(at("fighter/smoke").isActive());

    run(0.1);
    hull->gotHit(3);
    EXPECT_TRUE(at("fighter/smoke").isActive());

    run(0.15);
    hull->gotHit(3);
    step();
    EXPECT_FALSE(hull);
}

// A hit that breaks off a firing run leaves the ship's range check spent: its next run-in is a pass without fire, as
// its first was, and only the one after that fires again.
TEST_F(EnemyShipTest, AHitThatBreaksOffARunCostsItTheFireOfTheNextRun)
{
    enemyShip& ship = *fighter().get<enemyShip>();
    const auto firing = [&] { return typeOf<enemyShip>().print(&ship).find("canShoot: true") != std::string::npos; };
    int frame = 0;
    for (; frame < 60 * 60 && !firing(); ++frame)
        step();
    ASSERT_TRUE(firing());
    for (int tries = 0; tries < 100 && firing(); ++tries)
        ship.stopShooting();
    ASSERT_FALSE(firing());

    // A run-in begins each time the ship has flown out beyond five times its speed.
    int runIns = 0;
    bool out = false;
    for (; frame < 60 * 120 && !firing(); ++frame) {
        step();
        const bool nowOut = distance(fighter().position(), at("mark").position()) > 5 * ship.speed;
        runIns += nowOut && !out;
        out = nowOut;
    }
    EXPECT_TRUE(firing());
    EXPECT_EQ(runIns, 2);
}

using WaveTest = EngineTest;

// Kinds of one name speak with the voice of the last of them, whichever was chosen.
TEST_F(WaveTest, KindsOfOneNameShareTheLastOnesVoice)
{
    saveManager::SetInt("combatDifficulty", 6);
    saveManager::SetInt("encounterType", 0);
    load(R"(
objects:
  - name: wave
    components:
      AudioSource: {}
      shipSpawner:
        ships:
          - {shipName: Raider, minSpawn: 0, maxSpawn: 0, vo: voices/trill}
          - {shipName: Raider, minSpawn: 0, maxSpawn: 0, vo: voices/meowSad}
)");
    const shipSpawner& wave = *at("wave").get<shipSpawner>();
    const float chosen = wave.ships[0].vo->length();
    ASSERT_LT(chosen + 0.5f, wave.ships[1].vo->length());
    run(0.8 + chosen + 0.25);
    EXPECT_TRUE(at("wave").get<AudioSource>()->isPlaying());
}

// The bodies of the backdrop and the station stand beyond any line of sight to a ship or a turret, so none can hide one
// that shoots or is locked. The belt is left out, as its bounds are a ring round the whole fight, and so are the
// sprites of the sky. The story's fight ends when the hull is down to its floor.
class FightSightTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    FightSightTest()
        : EngineTest({.display = Settings::Display::none, .sound = Settings::Sound::none, .seed = GetParam()})
    {
        loadScene("loader");
        run(1);
    }
};

TEST_P(FightSightTest, NoSceneryStandsBetweenTheCameraAndAnEnemy)
{
    const std::vector<std::pair<std::string, int>> fights{
        {"combat", 0}, {"combat", 1}, {"combat", 2}, {"combatQuellium", 0}};
    for (const auto& [scene, kind] : fights) {
        saveManager::SetInt("combatDifficulty", 9);
        saveManager::SetInt("encounterType", kind);
        loadScene(scene);
        std::vector<Ref<MeshRenderer>> scenery;
        for (const Ref<MeshRenderer>& each : Scenes::findAll<MeshRenderer>()) {
            const std::string path = each->object().path();
            if ((path.starts_with("vista/") || path.starts_with("depot")) && !each->bounds().isEmpty())
                scenery.push_back(each);
        }
        ASSERT_GE(scenery.size(), 4u) << scene;

        int frame = 0;
        for (; frame < 60 * 90 && Scenes::current() == scene; ++frame) {
            const Vec3 eye = at("ship/room/body/pivot/rig/camera").position();
            std::vector<Ref<SceneObject>> enemies;
            for (const Ref<enemyShip>& ship : Scenes::findAll<enemyShip>()) {
                ship->shootBullets = false;
                enemies.push_back(ship->object());
            }
            for (const Ref<gunGimbal>& gun : Scenes::findAll<gunGimbal>())
                enemies.push_back(gun->object());
            for (const Ref<SceneObject>& enemy : enemies) {
                const Vec3 way = enemy->position() - eye;
                for (const Ref<MeshRenderer>& body : scenery)
                    ASSERT_FALSE(clipRay({eye, way}, 1, body->bounds()))
                        << body->object().path() << " hides " << enemy->path() << ", " << way.length() << " away, in "
                        << scene << " after " << frame << " frames";
            }
            step();
        }
        EXPECT_GT(frame, 60 * 10) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FightSightTest, testing::Values(1, 2, 3));
