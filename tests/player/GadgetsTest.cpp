/*
 * Fires the grappling hook and throws pod beacons in small scenes, then checks positions and
 * lifetimes after measured stretches of time. The weapon is entered, taken and fired through the
 * helpers of the weapons fixture. The run lengths are chosen to fall just before or just after a
 * known moment, so changing a flight time or lifetime means changing them too.
 */
#include "WeaponsTest.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "foundation/saves/saveManager.h"
#include "player/gadgets/grapplingHook.h"

namespace {

TEST_F(WeaponsTest, TheRopeReachesTheHookAndASwitchEndsThePull)
{
    enter(foe("anchor", "0, 2, 45", "GrapplePoint"));
    take(hook);
    SceneObject& gun = *weapons().weapons[hook].gun;
    weapons().mobileButtonDown();
    run(0.85);
    // At 0.85 s the hook has bitten, and the rope's last point must lie on the anchor.
    EXPECT_LT(distance(gun.get<LineRenderer>()->points().back(), at("anchor").position()), 0.01f);

    run(0.3);
    ASSERT_FALSE(playerControls::ofPlayer().usingGravity);
    // Putting the gun away in the middle of the pull must give gravity back at once, or the player
    // would go on floating.
    gun.setActive(false);
    EXPECT_TRUE(playerControls::ofPlayer().usingGravity);
}

TEST_F(WeaponsTest, AHookWhoseAnchorGoesInFlightStopsShortOfIt)
{
    enter(foe("anchor", "0, 2, 45", "GrapplePoint"));
    take(hook);
    const Vec3 anchor = at("anchor").position();
    const Ref<SceneObject> flying = weapons().weapons[hook].gun->get<grapplingHook>()->hook;
    weapons().mobileButtonDown();
    step();
    step();
    // Removes the target while the hook is on its way there, so the flight has to cope with an
    // anchor that no longer exists.
    at("anchor").destroy();
    // Still in flight: the bite comes after 0.75 s.
    run(0.5);
    EXPECT_GT(distance(flying->position(), anchor), 30);
}

TEST_F(WeaponsTest, AShotAtNothingFliesAsFarAsTheRangeOfTheSavedLevel)
{
    // An edited level reads as the nearest one that the shop sells.
    const struct {
        int level;
        float reach;
    } cases[]{{0, 50}, {2, 70}, {-3, 50}, {std::numeric_limits<int>::max(), 100}};
    for (const auto& [level, reach] : cases) {
        SCOPED_TRACE(level);
        enter();
        take(hook);
        // Saved after the hook was taken, so the range must be read no earlier than this. The
        // largest int would overflow or run off a table if it were not limited first.
        saveManager::SetInt("grapplingDistance", level);
        const SceneObject& gun = *weapons().weapons[hook].gun;
        const Ref<SceneObject> flying = gun.get<grapplingHook>()->hook;
        weapons().mobileButtonDown();
        float farthest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            step();
            // Keeps the maximum over the whole shot, because the hook need not be at its farthest
            // when the loop ends.
            farthest = std::max(farthest, distance(flying->position(), gun.position()));
        }
        EXPECT_NEAR(farthest, reach, 0.05f);
    }
}

TEST_F(WeaponsTest, ABeaconThatCannotCallThePodGoesAway)
{
    // The roof is 4 units thick around a height of 9 and so covers the first beacon from 7 to 11.
    enter("  - {name: roof, tag: Wall, at: [20, 9, 0], components: {BoxCollider: {size: 4}}}\n");
    const Ref<SceneObject> sheltered = spawn("shots/beacon", {20, 1, 0});
    const Ref<SceneObject> stuck = spawn("shots/beacon", {-20, 5, 0});
    // Kinematic, it hangs at a height of 5 and never lands, so only its overall time limit can
    // remove it: after 18.5 s but before 20.
    stuck->get<RigidBody>()->setKinematic(true);
    run(5.5);
    EXPECT_FALSE(sheltered);
    run(13);
    EXPECT_TRUE(stuck);
    run(1.5);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(logged("Succeeding"), 0);
}

} // namespace
