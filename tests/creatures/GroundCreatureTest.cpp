/*
 * Plays short scenes with creatures and checks how they notice, chase, attack, flee and get about.
 * Each test loads its scene, mostly lets it settle, then provokes a creature with a message or by
 * moving it, and reads its state or times the outcome. Several checks follow send() without a step
 * between, so they rely on the message taking effect at once.
 */
#include "CreatureTest.h"
#include "creatures/ground/enemyAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"

namespace {

using GroundCreatureTest = CreatureTest;
using testing::AllOf, testing::Ge, testing::Le;

TEST_F(GroundCreatureTest, AnAlertSpreadsThroughTheTeamNearbyAndFearRunsOut)
{
    // From the one alerted, the mate stands 15 away and the far one 25, so only distance spares
    // the latter. The stranger is just 8 away, so only its team can spare it.
    enter(R"(
- {name: shot, use: creatures/grazer, at: [0, 0, 20], turn: 90}
- {name: mate, use: creatures/grazer, at: [15, 0, 20]}
- {name: far, use: creatures/grazer, at: [-25, 0, 20]}
- {name: stranger, use: creatures/grazer, at: [-8, 0, 20], components: {basicGroundEnemy: {m_team: bandits}}})");
    run(0.5);
    at("shot").send("alerted");
    EXPECT_TRUE(mind("shot").isInFear);
    run(1.1);
    EXPECT_TRUE(mind("mate").isInFear);
    EXPECT_FALSE(mind("far").isInFear || mind("stranger").isInFear);
    run(4.5);
    EXPECT_FALSE(mind("shot").isInFear);
    EXPECT_GT(gap("shot"), 30);

    // Without a target, too.
    at("far").send("enemyAlert");
    EXPECT_TRUE(mind("far").isInFear);
    EXPECT_LE(timeUntil([] { return !mind("far").isInFear; }, 10), 4.6f);
}

TEST_F(GroundCreatureTest, APredatorChargesWithin15DashesWithin10AndBitesAtItsPace)
{
    // With no wandering it stays at 16.5, outside the 15 at which it charges, until the test moves
    // it to 14.5.
    enter("- {name: it, use: creatures/dasher, at: [0, 0, 16.5], components: {basicGroundEnemy: {wanderRange: [0, 0], "
          "typeOfAttack: dash, attackDistance: 10}}}");
    run(3);
    EXPECT_EQ(mind("it").getAggroObject(), playerControls::player);
    EXPECT_FALSE(mind("it").isAggro);

    at("it").translate({0, 0, -2});
    ASSERT_LE(timeUntil([] { return mind("it").isAggro; }, 2), 1.1f);
    step(5);
    // This name hides the run() used above for the rest of the test, so later waits go through
    // step() and timeUntil().
    const float run = mind("it").runSpeed;
    EXPECT_NEAR(pace("it"), run, 0.1f);
    ASSERT_LE(timeUntil([run] { return pace("it") > run + 1; }, 2), 2);
    // The dash must begin just inside attackDistance: 9.4 to 10.
    EXPECT_NEAR(gap("it"), 9.7f, 0.3f);
    EXPECT_NEAR(pace("it"), run * mind("it").attackMultiplier, 0.5f);

    ASSERT_LE(timeUntil([] { return playerLife() < 10; }, 3), 3);
    EXPECT_EQ(playerLife(), 9.5f);
    EXPECT_LT(gap("it"), 2.5f);
    EXPECT_THAT(timeUntil([] { return playerLife() < 9.5f; }, 8), AllOf(Ge(0.75f), Le(8)));
}

TEST_F(GroundCreatureTest, EveryAttackerHurtsThePlayerOnceItIsReleased)
{
    for (const char* species : {"dasher", "spitter", "stinger", "venomPede", "bandit"}) {
        SCOPED_TRACE(species);
        enter(fmt::format("- {{name: it, use: creatures/{}, at: [0, 0, 12], with: {{held: true}}}}", species));
        // The player is kept across loads, so a wound from the species before would otherwise end
        // the wait below at once.
        playerLife() = 10;
        at("it").send("alerted");
        run(3);
        EXPECT_FALSE(mind("it").isAggro);
        at("it").send("callEvent");
        EXPECT_LE(timeUntil([] { return playerLife() < 10; }, 8), 8);
    }
}

TEST_F(GroundCreatureTest, ToxinResistanceStopsAcidAndAStunStopsEverything)
{
    saveManager::SetInt("toxinResistance", 1);
    enter("- {name: it, use: creatures/venomPede, at: [0, 0, 6]}");
    run(8);
    // Being aggro shows that the acid was resisted, not that the creature never noticed her.
    EXPECT_TRUE(mind("it").isAggro);
    EXPECT_EQ(playerLife(), 10);

    // Resistance goes before the stun, so that for the next 7.9 seconds only the stun can keep her
    // unhurt.
    saveManager::SetInt("toxinResistance", 0);
    at("it").send("doStun");
    run(7.9);
    EXPECT_EQ(pace("it"), 0);
    EXPECT_EQ(playerLife(), 10);
    EXPECT_LE(timeUntil([] { return playerLife() < 10; }, 8), 8);
}

TEST_F(GroundCreatureTest, ACreatureFromADenWalksToItsPostAndAFenceSendsItHome)
{
    enter("- {name: post, at: [12, 0, 40]}\n"
          "- {use: fauna/den, at: [0, 0, 40], with: {to: /post}}\n"
          "- {use: fauna/fence, at: [0, 3, 25], with: {size: [100, 6, 1]}}");
    run(1);
    // The den's creature has no name in the scene, so it is found by type and then named for
    // mind().
    SceneObject& it = Scenes::find<basicGroundEnemy>()->object();
    it.setName("it");
    EXPECT_LE(timeUntil([&] { return distance(it.position().flat(), at("post").position()) < 1.5f; }, 10), 10);

    it.send("alerted");
    ASSERT_TRUE(mind("it").isAggro);
    EXPECT_LE(timeUntil([] { return !mind("it").isAggro; }, 5), 5);
    // The fence is 1 deep around z = 25, so its near face for a creature coming from the den is at
    // 25.5, and it turns back about there.
    EXPECT_NEAR(it.position().z, 26, 1);
    EXPECT_LE(timeUntil([&] { return distance(it.position(), {0, 1, 40}) < 3.1f; }, 8), 8);
}

TEST_F(GroundCreatureTest, AHunterWoundsItsPrey)
{
    enter("- {name: hunter, use: creatures/reaper, at: [0, 0, 30]}\n"
          "- {name: prey, use: creatures/shellback, at: [9, 0, 30]}");
    // The prey must start with at least 10 health, or this would hold before the hunter had moved.
    EXPECT_LE(timeUntil([] { return life("prey").health < 10; }, 10), 10);
}

TEST_F(GroundCreatureTest, AHovererKeepsItsHeightAndADropAheadDoesNotPullItUnder)
{
    // The tower is 3 wide, so its edge is only 1.5 from the middle and the creature on top soon
    // has a drop ahead.
    enter("- {name: tower, layer: Terrain, model: {box: [3, 30, 3], on: [0, 0, 90], solid: true}}\n"
          "- {name: high, use: creatures/stinger, at: [0, 30, 90]}\n"
          "- {name: low, use: creatures/stinger, at: [90, 0, 0]}");
    run(3);
    EXPECT_NEAR(at("low").position().y, mind("low").floatAboveGround, 0.1f);
    EXPECT_GT(at("high").position().y, 30);
}

TEST_F(GroundCreatureTest, ATrackerThatFollowsFromItsFirstFrameWalks)
{
    enter("");
    // The player has long been in place when the creature appears, so it can follow her from its
    // first frame.
    run(4);
    instantiate(*Template::named("creatures/snuffler"), {0, 0, 30}).setName("it");
    run(2);
    EXPECT_NEAR(pace("it"), mind("it").walkSpeed, 0.1f);
    EXPECT_LE(timeUntil([] { return gap("it") < 10; }, 8), 8);
}

TEST_F(GroundCreatureTest, ABanditPathsRoundARockToAHiddenPlayer)
{
    enter("- {name: rock, model: {box: [16, 6, 4], on: [0, 0, 8], solid: true}}\n"
          "- {name: it, use: creatures/bandit, at: [0, 0, 24]}");
    run(3);
    at("it").send("alerted");
    EXPECT_LE(timeUntil([] { return playerLife() < 10; }, 15), 15);
    // The rock reaches from x = -8 to 8 between the two, who both start at x = 0. Being more than
    // 5 aside when she is hurt shows that it went round.
    EXPECT_GT(std::abs(at("it").position().x), 5);
}

TEST_F(GroundCreatureTest, ABanditGivesUpAfter20SecondsOfSearching)
{
    // At a run speed of 0.3 it covers about 6 in 20 seconds, from z = 24 to 18, so it is still
    // behind the rock, whose far face is at z = 10, and does not find her.
    enter("- {name: rock, model: {box: [16, 6, 4], on: [0, 0, 8], solid: true}}\n"
          "- {name: it, use: creatures/bandit, at: [0, 0, 24], components: {basicGroundEnemy: {runSpeed: 0.3}}}");
    run(3);
    at("it").send("alerted");
    EXPECT_NEAR(timeUntil([] { return !mind("it").isAggro; }, 30), 20, 0.1f);
    EXPECT_TRUE(at("it").get<Collider>()->isEnabled());
}

TEST_F(GroundCreatureTest, ItsLegsFollowItsPaceButNotInWaterAndDeathLeavesThemWhereTheyWere)
{
    enter("- {name: it, use: creatures/grazer, at: [0, 0, 20]}");
    Animator& legs = *at("it").get<enemyAnimator>()->animator;
    const auto gait = [&] {
        return std::array{legs.getFloat("isIdle"), legs.getFloat("isWalking"), legs.getFloat("isRunning")};
    };
    run(0.5);
    at("it").send("alerted");
    run(1);
    EXPECT_EQ(gait(), (std::array{0.f, 0.f, 1.f}));

    // Swimming holds the run at a slower beat, even once the flight is over.
    at("it").send("enteredWater");
    // Seven seconds after the alert the fear has run out, so only the water can still hold the
    // run.
    run(6);
    EXPECT_FALSE(mind("it").isInFear);
    EXPECT_EQ(gait(), (std::array{0.f, 0.f, 1.f}));
    EXPECT_EQ(legs.speed, 0.4f);
    at("it").send("exitedWater");
    run(0.2f);
    EXPECT_EQ(legs.speed, 1);
    EXPECT_EQ(legs.getFloat("isRunning"), 0);

    // Taken just before the death, so that the comparison shows that dying sets its own value and
    // leaves the gait alone.
    const auto before = gait();
    at("it").broadcast("enemyDied");
    run(0.1f);
    EXPECT_EQ(legs.getFloat("dead"), 1);
    EXPECT_EQ(gait(), before);
}

} // namespace
