#include "space/combat/enemyShip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/saves/saveManager.h"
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
