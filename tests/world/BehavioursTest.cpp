/*
 * Builds small scenes from inline YAML, runs simulated seconds and compares object state with
 * numbers worked out from the authored fields. Time adds up over the run calls of a test, so the
 * checks depend on their order, and a changed duration shifts those after it.
 */
#include "support/EngineTest.h"

#include "engine/physics/RigidBody.h"
#include "world/behaviours/delays.h"

namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, DelayedActivationStartsOverWhenReEnabled)
{
    load(R"(objects:
      - {name: sign, active: false}
      - {name: timer, components: {delayActivate: {activateObject: /sign, startDelay: 1, timeOnScreen: 2, useOnEnable: true}}})");
    run(0.8);
    at("timer").setActive(false);
    at("timer").setActive(true);
    run(0.8);
    // 1.6 seconds have passed since loading but only 0.8 since re-enabling, so a count that
    // survived the disabling would already show the sign.
    EXPECT_FALSE(at("sign").isActive());
    run(0.3);
    EXPECT_TRUE(at("sign").isActive());
    // Now 3.1 seconds after re-enabling, past the 1 second delay plus 2 on screen.
    run(2);
    EXPECT_FALSE(at("sign").isActive());
}

TEST_F(BehavioursTest, MoversKeepTheirTiming)
{
    load(R"(objects:
      - {name: lift, components: {pingPong: {pingTo: [0, 2, 0], speed: 0.5}}}
      - {name: totem, components: {totemSpinner: {speed: 90}}}
      - {name: shrinking, components: {delayScale: {delay: 1, transitionTime: 0.5, endScale: 3}}}
      - {name: shadow, at: [7, 0, 0], components: {followTarget: {target: /lift, useX: false, yOffset: 1}}})");
    at("totem").send("callEvent");
    run(2);
    EXPECT_NEAR(at("lift").position().y, 2, 0.03);
    // The height is the lift's 2 plus the yOffset of 1; x stays at the authored 7 because useX is
    // false.
    EXPECT_LT(distance(at("shadow").position(), {7, 3, 0}), 0.05);
    EXPECT_EQ(at("shrinking").localScale().x, 3);
    run(3.1);
    // At 5.1 seconds, speed 0.5 gives 2.55 one-way trips: the third is 0.55 done, and 0.55 of 2 is
    // 1.1.
    EXPECT_NEAR(at("lift").position().y, 1.1, 0.08);
    EXPECT_NEAR(at("totem").position().y, 1, 1e-4);
}

TEST_F(BehavioursTest, SpinnersTakeTheirAuthoredStart)
{
    load(R"(objects:
      - {name: tilted, components: {objectSpinner: {speed: 90, x: 20}}}
      - {name: already, components: {totemSpinner: {speed: 90, doSpin: true, actualSpeed: 90}}})");
    run(1);
    EXPECT_NEAR(at("tilted").eulerAngles().x, 20, 0.01);
    EXPECT_NEAR(at("tilted").eulerAngles().y, 90, 2);
    // Nothing sends this totem callEvent; the authored doSpin and actualSpeed alone must give a
    // full 90 degrees in the first second.
    EXPECT_NEAR(at("already").eulerAngles().y, 90, 2);
}

TEST_F(BehavioursTest, AGustPushesSidewaysUntilItDies)
{
    load(R"(objects:
      - name: gust
        components: {BoxCollider: {size: 40, trigger: true}, velocityTrigger: {dir: aim}, velocityTriggerDelay: }
        children: [{name: aim, at: [3, 4, 0]}]
      - {name: crate, components: {SphereCollider: , RigidBody: {useGravity: false, drag: 3}, velocityReceiver: }})");
    run(0.5);
    // The aim lies upward as well as sideways, but only x may gain speed. Gravity is off, so a
    // fall can't mask a vertical push.
    EXPECT_LT(distance(at("crate").get<RigidBody>()->velocity(), {2.4f, 0, 0}), 1e-3);
    run(3);
    EXPECT_LT(at("crate").get<RigidBody>()->velocity().length(), 0.1);
}

// A moving carrier lets its load go: each piece stays where it was in the world, and no longer follows the carrier.
TEST_F(BehavioursTest, AnUnparentedLoadStaysWhereItWasLetGo)
{
    load(R"(objects:
      - {name: shelf, at: [0, -5, 0], turn: [0, 90, 0], scale: 2}
      - name: lift
        turn: [0, 30, 0]
        components: {pingPong: {pingTo: [0, 4, 0], speed: 0.5}}
        children:
          - {name: plate, at: [1, 0, 0], scale: 0.5}
          - {name: crate, at: [-1, 0, 0]}
          - name: release
            components:
              delayUnparent: {target: ../plate, delay: 1}
              delayUnparent#2: {target: ../crate, reparentTo: /shelf, delay: 1}
    )");
    run(0.9);
    const Vec3 plateThen = at("lift/plate").position();
    run(0.2);
    const Vec3 plate = at("plate").position();
    // The new path proves the reparenting. The shelf is turned by 90 and scaled by 2, so keeping
    // local values instead of world ones would show.
    const Vec3 crate = at("shelf/crate").position();
    EXPECT_GT(plate.y, plateThen.y) << "carried until let go";
    EXPECT_FALSE(at("plate").parent());
    EXPECT_NEAR(at("plate").worldScale().x, 0.5, 1e-4);
    EXPECT_NEAR(at("shelf/crate").eulerAngles().y, 30, 0.01);
    for (const auto& unparent : at("lift/release").getAll<delayUnparent>())
        EXPECT_FALSE(unparent->isEnabled());
    // The lift climbs on from about 2.2 to 3.8 meanwhile, so a piece still attached would fail by
    // far more than the tolerance.
    run(1);
    EXPECT_LT(distance(at("plate").position(), plate), 1e-4);
    EXPECT_LT(distance(at("shelf/crate").position(), crate), 1e-4);
}

} // namespace
