#include "creatures/bosses/bigMonsterBoss.h"
#include "creatures/bosses/bossHealthbar.h"
#include "creatures/bosses/droneBoss.h"
#include "creatures/bosses/sharkBoss.h"
#include "creatures/bosses/snailBoss.h"
#include "creatures/bosses/snailParts.h"
#include "creatures/bosses/wormBoss.h"
#include "creatures/health/enemyProjectile.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "player/controls/playerControls.h"
#include "support/SignedInTest.h"

#include <set>

namespace {

class BossTest : public SignedInTest {
protected:
    // The boss of a shipped arena, awake, with a stand-in for the player.
    template <class T>
    Ref<T> meet(const std::string& arena)
    {
        load(fmt::format("objects: [{{name: arena, use: bosses/{}}}, {{name: Player, at: [0, 1, 50]}}]", arena));
        playerControls::player = at("Player");
        playerControls::controller = at("Player").add<CharacterController>();
        const Ref<T> boss = Scenes::find<T>(Search::all);
        boss->object().setActive(true);
        boss->setEnabled(true);
        step();
        return boss;
    }

    static int bars() { return countOf(Scenes::findAll<bossHealthbar>()); }
};

TEST_F(BossTest, TheBarClampsFlashesGlidesAndTypes)
{
    load("objects: [{name: bar, use: bosses/bar}]");
    bossHealthbar& bar = *at("bar").get<bossHealthbar>();
    bar.getTotalHealth(-5);
    run(0.1);
    EXPECT_EQ(bar.totalHealth, 0);
    EXPECT_EQ(bar.bar->size().x, 0);

    bar.getTotalHealth(30);
    bar.getBossName("Zezoze");
    EXPECT_EQ(bar.bossTitle->text, "Z");
    for (const auto& [health, width] : {std::pair{50.f, 180.f}, {10.f, 60.f}, {-1.f, 0.f}}) {
        bar.updateHealth(health);
        EXPECT_EQ(bar.barImage->color, bar.hurtColor);
        run(1);
        EXPECT_NEAR(bar.bar->size().x, width, 0.1);
        EXPECT_NEAR(bar.barImage->color.g, bar.barColor.g, 0.01);
    }
    EXPECT_EQ(bar.bossTitle->text, "Zezoze");

    // Hidden while it types, it comes back with the whole name.
    bar.getBossName("Davud Spider");
    run(0.05);
    bar.object().setActive(false);
    run(0.5);
    bar.object().setActive(true);
    EXPECT_EQ(bar.bossTitle->text, "Davud Spider");
}

TEST_F(BossTest, AStartHappensOnceAndNeverAfterTheDeath)
{
    for (const bool killedFirst : {false, true}) {
        const auto beast = meet<bigMonsterBoss>("junkBeastArena");
        if (killedFirst)
            beast->headHit(100);
        for (int i = 0; i < 2; ++i) {
            beast->startBoss();
            beast->createBossBar();
        }
        EXPECT_EQ(bars(), killedFirst ? 0 : 1);
        EXPECT_EQ(logged("INTRO BOSS ENUM CALLED"), 1);
    }
}

TEST_F(BossTest, TheJunkBeastTakesFullBlastsFromAStunUntilItsShellRunsOut)
{
    const auto beast = meet<bigMonsterBoss>("junkBeastArena");
    const auto blast = [&] {
        const float before = beast->health;
        beast->explosionHit(2);
        run(0.1);
        return before - beast->health;
    };
    beast->startBoss();
    run(5);
    beast->ignoreStun();
    EXPECT_EQ(blast(), 1);
    EXPECT_EQ(blast(), 1);
    EXPECT_EQ(blast(), 2);

    // The stun, the suction and the jump; then four hits end the next shell phase.
    run(11.5);
    for (int hit = 0; hit < 4; ++hit) {
        beast->headHit(1);
        run(0.1);
    }
    run(1.2);
    EXPECT_EQ(blast(), 1);
}

TEST_F(BossTest, LocksAndFixedBlastsLimitTheDamage)
{
    const auto drone = meet<droneBoss>("droneArena");
    drone->health = 30;
    drone->explosionHit(50);
    drone->gotHit(5);
    run(4.1);
    EXPECT_EQ(drone->bossBar->get<bossHealthbar>()->totalHealth, 28);
    EXPECT_EQ(drone->object().position().y, 32.5f);

    const auto shark = meet<sharkBoss>("zuvaravozArena");
    shark->health = 30;
    for (int i = 0; i < 3; ++i) {
        shark->explosionHit(5);
        shark->gotHit(1);
        run(0.25);
    }
    EXPECT_EQ(shark->health, 17);

    const auto worm = meet<wormBoss>("wormArena");
    worm->health = 20;
    worm->explosionHit(50);
    worm->gotHit(1);
    EXPECT_EQ(worm->health, 16);
}

// The beam carries the freeze, so it goes in with the death and does not stand stretched out across the arena.
TEST_F(BossTest, ZuvaravozKilledWhileItFiresDrawsItsBeamIn)
{
    const auto shark = meet<sharkBoss>("zuvaravozArena");
    shark->startAttack();
    run(3);
    ASSERT_GT(shark->beam->localScale().z, 0.01f);
    shark->gotHit(shark->health);
    run(0.5);
    EXPECT_EQ(shark->beam->localScale(), Vec3::one * 0.003f);
}

// Its scatter is taken away from the aim, and a shot drawn the other way would miss the expected line by up to 3 m.
TEST_F(BossTest, TheDroneTakesItsScatterAwayFromItsAim)
{
    const auto drone = meet<droneBoss>("droneArena");
    RandomStream before = Random::global();
    for (int frame = 0; frame < 1000 && Scenes::findAll<enemyProjectile>().empty(); ++frame) {
        before = Random::global();
        step();
    }
    const auto shots = Scenes::findAll<enemyProjectile>();
    ASSERT_EQ(countOf(shots), 1);
    const Vec3 scatter{before.range(-3.f, 3.f), before.range(-3.f, 3.f), before.range(-3.f, 3.f)};
    const Vec3 aim = (at("Player").position() - drone->leftBulletPos->position()).normalized() * 100;
    const Vec3 flight = shots.front()->get<RigidBody>()->velocity();
    EXPECT_NEAR(flight.length(), drone->bulletSpeed, 0.01);
    EXPECT_LT(distance(flight.normalized(), (aim - scatter).normalized()), 0.005f);
}

// Killed as its left gun fires, it still fires the right one, and then readies the missiles that it will never launch.
TEST_F(BossTest, TheDroneFinishesItsPairAndChargesAsItDies)
{
    const auto drone = meet<droneBoss>("droneArena");
    std::set<const enemyProjectile*> shots;
    const auto watch = [&](double time) {
        const double end = Time::now() + time;
        do {
            step();
            for (const auto& shot : Scenes::findAll<enemyProjectile>())
                shots.insert(shot.get());
        } while (Time::now() < end);
    };
    for (int frame = 0; frame < 1000 && shots.empty(); ++frame)
        watch(0);
    ASSERT_EQ(countOf(shots), 1);
    drone->gotHit(drone->health);
    ASSERT_TRUE(drone->died);
    EXPECT_FALSE(drone->leftParticle->isPlaying());
    watch(1.1);
    EXPECT_EQ(countOf(shots), 2);
    EXPECT_TRUE(drone->leftParticle->isPlaying() && drone->rightParticle->isPlaying());
    watch(1);
    EXPECT_EQ(countOf(shots), 2);
}

// Both face the player with their backs, where the grenades fly and the bombers drive; a faster screen must not sharpen
// their aim. Each turns from a quarter turn away for a third of a second, at a slow and a fast frame rate.
TEST_F(BossTest, TheSnailAndItsBombersTurnAsFastAtAnyFrameRate)
{
    const auto missLeft = [&](bool bomber, double frameLength) {
        const auto snail = meet<snailBoss>("snailArena");
        snail->startBoss();
        run(2.1);
        SceneObject& turner =
            bomber ? instantiate(*Template::named("bosses/snail/bomber"), {0, 1, 20}) : snail->object();
        turner.setRotation(Quat::identity);
        at("Player").setPosition(turner.position() + Vec3{-30, 0, 0});
        run(1.0 / 3, frameLength);
        return angleBetween(turner.forward().flat(), (turner.position() - at("Player").position()).flat());
    };
    for (const bool bomber : {false, true}) {
        const float slow = missLeft(bomber, 1.0 / 30);
        const float fast = missLeft(bomber, 1.0 / 144);
        EXPECT_TRUE(slow > 10 && slow < 80) << bomber << ": " << slow;
        EXPECT_NEAR(fast, slow, 2) << bomber;
    }
}

TEST_F(BossTest, TheWormDiesOnTimeAndLeavesItsDrop)
{
    const auto worm = meet<wormBoss>("wormArena");
    const Ref<SceneObject> drop = worm->xeniteDrop;
    worm->startBoss();
    worm->createBossBar();
    run(3);
    worm->gotHit(100);
    run(1.9);
    EXPECT_EQ(bars(), 1);
    run(0.4);
    EXPECT_EQ(bars(), 0);
    run(2.5);
    EXPECT_TRUE(worm && at("arena/exit/field").isActive());
    run(0.5);
    EXPECT_FALSE(worm || at("arena/exit/field").isActive());
    EXPECT_TRUE(drop->isActive());
}

// With no one to watch, the head only eases home: it is not held to the limits of its watching, nor given the body's
// roll.
TEST_F(BossTest, TheWormsHeadEasesHomeWhenNoOneIsThere)
{
    const auto worm = meet<wormBoss>("wormArena");
    at("Player").destroy();
    playerControls::player = nullptr;
    step();
    worm->object().setLocalEulerAngles({0, 0, 30});
    worm->headHinge->setLocalEulerAngles({0, 90, 0});
    step();
    const Vec3 angles = worm->headHinge->localEulerAngles();
    EXPECT_GT(angles.y, 85);
    EXPECT_LT(angles.y, 90);
    EXPECT_NEAR(angles.z, 0, 0.01);
}

// Every lunge reaches its full length and comes home to the spot where the beast stood at first, whatever the frames.
TEST_F(BossTest, TheJunkBeastLungesItsFullLengthFromWhereItFirstStood)
{
    for (const double frame : {1.0 / 60, 0.03}) {
        const auto beast = meet<bigMonsterBoss>("junkBeastArena");
        const Vec3 home = beast->object().position();
        at("Player").setPosition(home + Vec3{0, 0, 8});
        beast->doStun();
        run(4, frame);
        float farthest = 0;
        for (double t = 0; t < 1.9; t += frame) {
            step(1, frame);
            farthest = std::max(farthest, (beast->object().position() - home).flat().length());
        }
        EXPECT_NEAR(farthest, 4, 0.01) << "in frames of " << frame;
        EXPECT_NEAR((beast->object().position() - home).flat().length(), 0, 0.01) << "in frames of " << frame;
    }
}

// A player straight above the beast leaves it turning the way it last had.
TEST_F(BossTest, TheJunkBeastTurnsOnTowardWhereThePlayerLastWas)
{
    const auto beast = meet<bigMonsterBoss>("junkBeastArena");
    SceneObject& body = beast->object();
    at("Player").setPosition(body.position() + Vec3{8, 0, 0});
    const Quat towardPlayer = Quat::lookRotation(Vec3::right);
    beast->startBoss();
    run(10);
    EXPECT_LT(angleBetween(body.rotation(), towardPlayer), 5);
    body.setRotation(Quat::euler(0, 90, 0) * towardPlayer);
    at("Player").setPosition(body.position() + Vec3{0, 40, 0});
    run(3);
    EXPECT_LT(angleBetween(body.rotation(), towardPlayer), 20);
}

} // namespace
