/*
 * Lets flying and walking creatures loose in small scenes and measures where they are after
 * simulated time. Each test enters a scene written as text, advances it with run, step or
 * timeUntil, and looks creatures up again by name. Expected distances and times carry tolerances
 * because movement goes frame by frame. Order matters where one wait follows another, since each
 * wait starts from the state that the last one left.
 */
#include "CreatureTest.h"
#include "creatures/companion/robotPug.h"
#include "creatures/movers/flyingEnemy.h"
#include "creatures/movers/flyingInsect.h"
#include "foundation/saves/saveManager.h"

namespace {

using MoverTest = CreatureTest;

TEST_F(MoverTest, AFlyerCoversTheSameWayAtAnyFrameRateAndRestsUnderPause)
{
    std::vector<Vec3> ends;
    // The seed is set again for both rates, so the two flights make the same random choices and
    // differ only in frame length. Comparing flat distances leaves out the height, which the flyer
    // adjusts on its own.
    for (const double rate : {30, 120}) {
        Random::seed(1);
        enter("- {name: it, use: creatures/skyRay, at: [0, 0, 40]}");
        const Vec3 start = at("it").position();
        run(1, 1 / rate);
        ends.push_back((at("it").position() - start).flat());
    }
    EXPECT_GT(ends[0].length(), 2.5f);
    EXPECT_NEAR(ends[0].length(), ends[1].length(), 0.2f);

    // One step is taken before the position is noted, so the thirty that follow are compared with
    // a state already under pause.
    Time::setScale(0);
    step();
    const Vec3 paused = at("it").position();
    step(30);
    EXPECT_EQ(at("it").position(), paused);
}

// Its rays to the ground pass the volumes that hang below it and take shots.
TEST_F(MoverTest, AFlyerHoldsItsHeightOverTheGroundAndNotOverItsOwnParts)
{
    // The belly hangs 1.5 below the flyer. A ground ray stopped by it would report ground close by
    // at whatever height, and the flyer would keep climbing instead of settling at flyHeight.
    enter("- {name: it, use: creatures/skyRay, at: [0, 0, 40], children: [{name: belly, at: [0, -1.5, 0], components: "
          "{BoxCollider: {size: [1, 0.5, 1], trigger: true, contacts: false}, relayHurt: {target: /}}}]}");
    run(8);
    EXPECT_NEAR(at("it").position().y, at("it").get<flyingEnemy>()->flyHeight, 0.5f);
}

TEST_F(MoverTest, TheSpiderMonkeyThrowsUntilItIsShotDownAndThenFightsOnFoot)
{
    enter("- {name: it, use: creatures/spiderMonkey, at: [8, 0, 12], turn: 130}");
    EXPECT_LE(timeUntil([] { return playerLife() < 10; }, 10), 10);
    EXPECT_GT(at("it").position().y, 2.5f);
    at("it").send("gotHit", 1.f);
    // The mind stays off during the fall, so the time until it is enabled, about 3.5 seconds after
    // the hit, is the time from hit to fighting on foot.
    EXPECT_NEAR(timeUntil([] { return mind("it").isEnabled(); }, 5), 3.5f, 0.1f);
    EXPECT_LT(at("it").position().y, 1);
    EXPECT_LE(timeUntil([] { return gap("it") < 3; }, 10), 10);
}

TEST_F(MoverTest, AnInsectHoldsALandingSpotForTwiceItsRestWhateverAlertsIt)
{
    enter("- {name: flower, use: creatures/perch, at: [0, 0, 30]}\n"
          "- {name: it, use: creatures/moth, at: [2, 0, 30]}");
    const Ref<animalLand> spot = at("flower/insectLand").get<animalLand>();
    run(6);
    EXPECT_LT(distance(at("it").position(), spot->object().position()), 0.55f);
    at("it").send("alerted");
    // The six seconds count from the alert, with the insect already on its spot, so an alert that
    // freed the spot early would end the wait too soon.
    EXPECT_NEAR(timeUntil([&] { return !spot->getOccupied(); }, 10), 6, 0.2f);
}

TEST_F(MoverTest, TheWalkerStopsAtItsTargetAndTheWandererStaysNearHome)
{
    enter("- {name: goal, at: [10, 1, 40]}\n"
          "- {name: walker, use: creatures/porter, at: [0, 0, 30], turn: 70, with: {to: /goal}}\n"
          "- {name: wanderer, use: creatures/drifter, at: [40, 0, 0]}");
    run(30);
    EXPECT_NEAR(distance(at("walker").position(), at("goal").position()), 1.45f, 0.1f);
    // The lower bound proves that the wanderer moved at all, the upper one that it did not stray.
    // Home is taken as three units above the place where it was put.
    EXPECT_THAT(distance(at("wanderer").position(), {40, 3, 0}), testing::AllOf(testing::Gt(0.5f), testing::Lt(16)));
}

TEST_F(MoverTest, TheDogJumpsToAPlayerItCannotReachAndTheCollarLengthensItsService)
{
    saveManager::SetInt("trinketCollar", 2);
    enter("- {name: wall, model: {box: [200, 9, 1], on: [0, 0, 8], solid: true}}\n"
          "- {name: it, use: creatures/dog, at: [0, 1, 20]}");
    const float jumped = timeUntil([] { return gap("it") < 3; }, 12);
    EXPECT_NEAR(jumped, 10, 0.2f);
    // The second wait starts where the first ended, so the two are added to give the whole service
    // from the start, about 80.5 seconds.
    EXPECT_NEAR(jumped + timeUntil([] { return !robotPug::pug; }, 90), 78 + 2.5f, 0.2f);
}

// It turns before it sets off, so that even its first stride after taking a target heads for it.
TEST_F(MoverTest, TheDogChasesAlongItsNewHeading)
{
    enter("- {name: prey, tag: Enemy, at: [30, 1, 20]}\n"
          "- {name: it, use: creatures/dog, at: [0, 1, 20]}");
    robotPug& dog = *at("it").get<robotPug>();
    // This speed times one physics step is 1, so a single step is enough for the whole turn.
    dog.turnSpeed = 1 / Time::physicsStep;
    dog.getAggroTarget(at("prey"));
    const Vec3 before = at("it").position();
    step(1, Time::physicsStep);
    const Vec3 stride = (at("it").position() - before).flat();
    // The prey lies straight along x from the dog, so an x near 1 means that the stride heads for
    // it. A stride still on the old heading would fall short.
    EXPECT_GT(stride.normalized().x, 0.99f);
}

} // namespace
