/*
 * Pushes character controllers over boxes and meshes and checks where their feet end, what they
 * report touching and whether they ever left the ground. Most tests build the floor first, set a
 * controller on it with walker(), drive it with walk() and read feetOf(). A move is a velocity
 * divided by a frame rate, and many cases repeat at several rates, since pace and footing must not
 * depend on them. Expected positions often include 0.54 to a side or 1.04 to the ground, the
 * distance at which a default controller comes to rest.
 */
#include "PhysicsTest.h"

using testing::ElementsAre;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    // Of the centre of a default controller above level ground.
    static constexpr float standing = 1.04f;

    static CharacterController& walker(Vec3 feet, std::string name = "walker")
    {
        // Starts 0.3 above its resting height and is moved down by up to 1, so the floor must
        // already be there to catch it.
        auto& controller = place<CharacterController>(feet + Vec3::up * (standing + 0.3f), std::move(name));
        controller.move(Vec3::down);
        return controller;
    }

    // Presses down as the game's walkers do. Gives the number of moves that ended off the ground.
    static int walk(CharacterController& controller, Vec3 velocity, float seconds, float rate = 60)
    {
        int airborne = 0;
        for (int i = 0; i < roundToInt(seconds * rate); ++i) {
            // The constant press downwards is 4 units a second, about 0.067 a move at 60 a second.
            // It keeps the controller in touch with the ground and is also its speed of fall.
            controller.move((velocity + Vec3::down * 4) / rate);
            airborne += !controller.isGrounded();
        }
        return airborne;
    }

    // Right for the default height only. Tests that resize a controller read its position instead.
    static Vec3 feetOf(const Component& controller) { return controller.object().position() - Vec3::up * standing; }
};

TEST_F(CharacterControllerTest, SlidesAlongWallsAndDescribesItsLastMove)
{
    ground();
    box({3, 2, 0}, {1, 4, 100}, "wall");
    box({0, 3.5f, 0}, {100, 1, 100}, "roof");
    auto& controller = walker({});
    auto& log = controller.object().add<ContactLog>();
    step();

    walk(controller, {6, 0, 3}, 1);
    // The wall's face is at 2.5 and the controller stops 0.54 short of it. Along the wall it keeps
    // its full 3 units.
    EXPECT_THAT(feetOf(controller), IsNear(Vec3{1.96f, 0, 3}, 0.01f));
    // What the last move achieved, not what was asked: the part into the wall and the press
    // downwards are gone.
    EXPECT_THAT(controller.velocity(), IsNear(Vec3{0, 0, 3}, 0.05f));
    EXPECT_TRUE(controller.isGrounded() && controller.touchedSide() && !controller.touchedAbove());
    // The move meets the wall before the ground, so the wall is the last hit but one.
    EXPECT_THAT(log.hits.end()[-2].normal, IsNear(Vec3::left, 1e-3f));
    EXPECT_EQ(log.hits.back().collider->object().name(), "ground");

    controller.move(Vec3::up * 5);
    // The roof's underside is at 3, so the centre stops at 1.96 and the feet at 0.92.
    EXPECT_NEAR(feetOf(controller).y, 0.92f, 0.01f);
    EXPECT_TRUE(controller.touchedAbove() && !controller.isGrounded() && !controller.touchedSide());
}

TEST_F(CharacterControllerTest, KeepsItsFootingAndPaceOnSlopesUpToItsLimit)
{
    for (const float degrees : {10.f, 30.f, 44.f, 50.f, 70.f}) {
        // Flat up to x = 0, rising to x = 10 and flat again, so a walk crosses both bends.
        auto& hill = terrain(30, [&](float x, float) { return clamp(x, 0, 10) * std::tan(degrees * degToRad); });
        for (const float rate : {30.f, 120.f}) {
            SCOPED_TRACE(fmt::format("{} degrees at {} fps", degrees, rate));
            auto& controller = walker({-4, 0, 0.3f});
            EXPECT_EQ(walk(controller, {11, 0, 1}, 2, rate), 0);
            if (degrees > controller.slopeLimit) {
                // Too steep: it stops at the foot of the hill but still makes its 2 units
                // sideways.
                EXPECT_THAT(feetOf(controller), IsNear(Vec3{-0.3f, 0, 2.3f}, 0.15f));
            } else {
                // From -4 at 11 a second for 2 s gives 18, so climbing must not slow the pace over
                // the ground.
                EXPECT_THAT(feetOf(controller).flat(), IsNear(Vec3{18, 0, 2.3f}, 0.05f));
                // 13.2 units back from 18 ends at 4.8, in the middle of the slope. There it must
                // stand for 2 s without creeping, and then walk down without a hop.
                EXPECT_EQ(walk(controller, {-11, 0, 0}, 1.2f, rate), 0);
                const Vec3 halt = feetOf(controller);
                EXPECT_EQ(walk(controller, {}, 2, rate), 0);
                EXPECT_THAT(feetOf(controller), IsNear(halt, 0.005f));
                EXPECT_EQ(walk(controller, {-11, 0, 0}, 1, rate), 0);
            }
            // Switched off so that it is not in the way of the next round.
            controller.setEnabled(false);
        }
        hill.setEnabled(false);
    }
}

TEST_F(CharacterControllerTest, SlidesOffCliffsButStandsInACrevice)
{
    // Sides of about 63 degrees, which is over the limit, so the controller slides and counts as
    // off the ground. At the bottom it rests on both sides at once and must count as standing,
    // though neither side alone would carry it.
    terrain(10, [](float x, float) { return std::abs(x) * 2; });
    auto& controller = walker({3, 7, 0});
    EXPECT_GT(walk(controller, {}, 3), 30);
    EXPECT_NEAR(feetOf(controller).x, 0, 0.01f);
    EXPECT_EQ(walk(controller, {0, 0, 3}, 1), 0);
    EXPECT_NEAR(feetOf(controller).z, 3, 0.05f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsStepHeightAtAnyPace)
{
    struct Case {
        float rise, stepHeight;
        bool climbs;
    };
    ground();
    float lane = 0;
    for (const Case test : {Case{0.1f, 0.3f, true}, {0.3f, 0.3f, true}, {0.35f, 0.3f, false}, {0.7f, 0.75f, true}}) {
        // Walking for 11 / speed seconds covers 11 units at any pace.
        for (const auto& [speed, rate] : {std::pair(1.f, 120.f), {11.f, 120.f}, {11.f, 30.f}}) {
            SCOPED_TRACE(fmt::format("rise {} at {} u/s and {} fps", test.rise, speed, rate));
            // A strip of its own for each round keeps the stairs and controllers apart.
            lane += 5;
            for (float i = 0; i < 5; ++i)
                box({12 + i * 0.6f, test.rise * (i + 0.5f), lane}, {20, test.rise, 3});
            auto& controller = walker({0, 0, lane});
            controller.stepHeight = test.stepHeight;
            EXPECT_EQ(walk(controller, {speed, 0, 0}, 11 / speed, rate), 0);
            // The first step's face is at 2, so a controller that cannot climb ends near 1.46. One
            // that can stands on all five steps; a rise equal to the step height still counts as
            // climbable.
            const Vec3 end = test.climbs ? Vec3{11, test.rise * 5, lane} : Vec3{1.5f, 0, lane};
            EXPECT_THAT(feetOf(controller), IsNear(end, 0.05f));
            // The way back checks that going down steps does not leave the ground either.
            EXPECT_EQ(walk(controller, {-speed, 0, 0}, 11 / speed, rate), 0);
        }
    }
}

// A round foot that leans on the top edge of a low wall does not stand on it unless it could step that high. A wide
// controller used to go over any wall below its middle that it could not step, or twice as high as it could.
TEST_F(CharacterControllerTest, StepsNoHigherFromAnEdgeItLeansOnThanFromTheGround)
{
    struct Case {
        float wall, stepHeight;
        bool climbs;
    };
    ground();
    float lane = 0;
    for (const Case test : {Case{0.5f, 0, false},
                            {0.3f, 0, false},
                            {0.25f, 0.3f, true},
                            {0.7f, 0.5f, false},
                            {0.6f, 0.3f, false},
                            {0.45f, 0.5f, true}}) {
        for (const float rate : {30.f, 60.f, 144.f}) {
            SCOPED_TRACE(fmt::format("wall {} high, step {}, at {} fps", test.wall, test.stepHeight, rate));
            lane += 8;
            box({3, test.wall / 2, lane}, {1, test.wall, 6}, "wall");
            // With a radius of 0.9 it reaches to 2.45, just short of the wall's face at 2.5, so it
            // meets the edge without a run-up.
            auto& controller = place<CharacterController>({1.55f, 1.3f, lane});
            controller.setRadius(0.9f);
            controller.setHeight(2.4f);
            // A low limit, so that the slanted contact between the round foot and the edge is not
            // taken for ground to walk on.
            controller.slopeLimit = 10;
            controller.stepHeight = test.stepHeight;
            step();
            walk(controller, {5, 0, 0}, 1, rate);
            // 3 is the middle of the wall. Unhindered, the walk would end at 6.55, so the two
            // outcomes are far apart.
            EXPECT_EQ(controller.object().position().x > 3, test.climbs);
        }
    }
}

// Wider than it may step, on treads narrower than itself, it rests on the edge of one step as it meets the next.
TEST_F(CharacterControllerTest, AWideControllerClimbsNarrowStairsUpToItsStepHeight)
{
    ground();
    float lane = 0;
    // The step height below is 0.5: the second case meets it exactly and the third goes over it.
    for (const auto& [rise, climbs] : {std::pair(0.45f, true), {0.5f, true}, {0.6f, false}}) {
        for (const auto& [speed, rate] : {std::pair(1.f, 120.f), {11.f, 30.f}}) {
            SCOPED_TRACE(fmt::format("rise {} at {} u/s and {} fps", rise, speed, rate));
            lane += 6;
            for (float i = 0; i < 5; ++i)
                box({12 + i * 0.4f, rise * (i + 0.5f), lane}, {20, rise, 4});
            auto& controller = place<CharacterController>({0, 1.2f, lane});
            controller.setRadius(0.8f);
            controller.setHeight(1.6f);
            controller.stepHeight = 0.5f;
            step();
            // Lets it settle on the ground, so that the count of airborne moves starts clean.
            walk(controller, {}, 0.5f);
            EXPECT_EQ(walk(controller, {speed, 0, 0}, 14 / speed, rate), 0);
            // 0.84 is half the height of 1.6 and the gap of 0.04, which leaves the height of the
            // feet: five rises, or none.
            EXPECT_NEAR(controller.object().position().y - 0.84f, climbs ? rise * 5 : 0, 0.05f);
        }
    }
}

TEST_F(CharacterControllerTest, FallsOffALedgeInsteadOfSnappingDown)
{
    ground();
    box({0, 1, 0}, {4, 2, 4});
    auto& controller = walker({0, 2, 0});
    // At 4 units a second the drop of 2 takes half a second, about 30 moves. A controller that
    // snapped to the floor would count almost none.
    EXPECT_GT(walk(controller, {11, 0, 0}, 1), 20);
    EXPECT_THAT(feetOf(controller), IsNear(Vec3{11, 0, 0}, 0.3f));
}

TEST_F(CharacterControllerTest, NeitherCatchesOnNorSinksThroughSeamsFarFromTheOrigin)
{
    // The sine comes back to 0 at x = -10 and 10, so neighbouring tiles meet at the same height.
    // The slopes stay well under the limit, so a lost footing can only come from the seams or from
    // rounding.
    const auto rolling = [](float x, float z) { return std::sin(x * pi / 5) * 0.6f + std::cos(z * 0.9f) * 0.4f; };
    // At 3000 a float moves in steps of about 0.00024, coarse enough to upset a contact test that
    // counts on finer ones.
    const Vec3 far{3000, 500, -3000};
    const Asset<Mesh> tile = terrainMesh(10, rolling);
    for (const float x : {-20.f, 0.f, 20.f})
        place<MeshCollider>(far + Vec3::right * x).setMesh(tile);
    auto& controller = walker(far + Vec3{-25, 0.4f, 0});
    // Each walk covers 50 units in x and crosses both seams.
    for (const Vec3 velocity : {Vec3{10, 0, 0}, {-10, 0, 1.5f}, {10, 0, -3}}) {
        const Vec3 start = feetOf(controller);
        EXPECT_EQ(walk(controller, velocity, 5, 120), 0);
        EXPECT_THAT((feetOf(controller) - start).flat(), IsNear(velocity * 5, 0.2f));
    }
}

TEST_F(CharacterControllerTest, NeverEndsInsideAnythingHoweverItIsThrownAbout)
{
    // A fixed seed, so a failing round comes back in the next run.
    RandomStream random(7);
    terrain(14, [](float x, float z) { return std::sin(x * 1.3f) * std::cos(z * 1.7f) * 1.5f; });
    // Takes 39.9 off the axis the wall faces along, which leaves a sheet 0.1 thick and 40 wide on
    // the other two. A fast move can easily jump a sheet like that.
    for (const Vec3 side : {Vec3::right, Vec3::left, Vec3::forward, Vec3::back, Vec3::up})
        box(side * 12, Vec3::one * 40 - side * side * 39.9f);
    for (int i = 0; i < 40; ++i)
        box(random.insideUnitSphere() * Vec3{12, 3, 12}, {3, 0.2f, 2}).object().setRotation(random.rotation());
    auto& controller = walker({0, 8, 0});
    float travelled = 0;
    for (int i = 0; i < 600; ++i) {
        // One direction in ten moves by 66.7 units at a time, far more than the room is wide; the
        // others by 0.3. Ten moves the same way press it hard into whatever it meets.
        const Vec3 way = random.onUnitSphere() * (i % 10 == 0 ? 2000 / 30.f : 0.3f) + Vec3::down * 0.1f;
        for (int j = 0; j < 10; ++j) {
            const Vec3 before = controller.object().position();
            controller.move(way);
            const Vec3 center = controller.object().position();
            travelled += distance(before, center);
            ASSERT_TRUE(Bounds({-12, -1.5f, -12}, {12, 12, 12}).contains(center)) << i;
            // The two ends of the capsule, tested with a radius between its own 0.5 and the 0.54
            // at which it rests. The single overlap allowed is the controller itself.
            for (const float cap : {-0.5f, 0.5f})
                ASSERT_EQ(Physics::overlapSphere(center + Vec3::up * cap, 0.52f).size(), 1u) << i;
        }
    }
    // Without this, a controller that got stuck at the start would pass.
    EXPECT_GT(travelled, 1000);
}

TEST_F(CharacterControllerTest, StopsAtASingleTriangleSheetAt2000UnitsASecond)
{
    // On its side the flat mesh is a sheet at x = 0 with no thickness, and it has to stop a
    // controller from the front and from the back.
    terrain(4, level).object().setEulerAngles({0, 0, 90});
    for (const float side : {-1.f, 1.f}) {
        auto& controller = place<CharacterController>({side * 50, 0, 0});
        // From 50 away a free move would end 150 beyond the sheet.
        controller.move({-side * 200, 0, 0});
        EXPECT_NEAR(controller.object().position().x, side * 0.54f, 0.01f);
    }
}

TEST_F(CharacterControllerTest, RidesAMovingParentAndIsLiftedByARisingFloor)
{
    SceneObject& lift = box({0, -0.5f, 0}, {10, 1, 10}).object();
    auto& rider = walker({2, 0, 0});
    rider.object().setParent(lift);
    auto& stranger = walker({-2, 0, 0});
    // 40 frames up and 20 down by 0.2 leave the lift 4 higher, and 0.05 a frame carries it 3 along
    // z. The child goes along with both; the stranger is lifted but stays at z = 0. On the way
    // down the floor drops 0.2 a frame, more than the press of 0.067, and both must still follow
    // it.
    for (int i = 0; i < 60; ++i) {
        lift.translate({0, i < 40 ? 0.2f : -0.2f, 0.05f});
        EXPECT_EQ(walk(rider, {1, 0, 0}, 1 / 60.f) + walk(stranger, {}, 1 / 60.f), 0);
    }
    EXPECT_THAT(feetOf(rider), IsNear(Vec3{3, 4, 3}, 0.01f));
    EXPECT_THAT(feetOf(stranger), IsNear(Vec3{-2, 4, 0}, 0.01f));
}

TEST_F(CharacterControllerTest, StandsOnAMeshFloorWhereverItIsMovedOrReshaped)
{
    MeshCollider& floor = terrain(10, level);
    auto& controller = walker({});
    EXPECT_EQ(walk(controller, {1, 0, 0}, 0.5f), 0);

    // Puts the standing controller 0.2 deep in the floor, and the next moves must bring it up
    // again.
    floor.object().translate(Vec3::up * 0.2f);
    EXPECT_EQ(walk(controller, {1, 0, 0}, 0.5f), 0);
    EXPECT_NEAR(feetOf(controller).y, 0.2f, 0.01f);

    // The object keeps its offset of 0.2, so the new slope starts from there.
    floor.setMesh(terrainMesh(10, [](float x, float) { return x * 0.1f; }));
    EXPECT_EQ(walk(controller, {1, 0, 0}, 0.5f), 0);
    EXPECT_NEAR(feetOf(controller).y, 0.2f + feetOf(controller).x * 0.1f, 0.02f);

    // Too far to follow in one move: at 4 units a second the fall takes about 45 moves, and the
    // floor's base ends at -2.8.
    floor.object().translate(Vec3::down * 3);
    EXPECT_GT(walk(controller, {}, 2), 20);
    EXPECT_NEAR(feetOf(controller).y, -2.8f + feetOf(controller).x * 0.1f, 0.02f);
}

TEST_F(CharacterControllerTest, GetsOutOfTwinsAndOfTheGroundButIsNotPressedThroughIt)
{
    terrain(10, level);
    // Both start in the same spot, sunk into the floor to their middles, so no direction between
    // them is given.
    auto& one = place<CharacterController>({0, 0, 0});
    auto& twin = place<CharacterController>({0, 0, 0});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(walk(one, {}, 1 / 60.f) + walk(twin, {}, 1 / 60.f), 0);
    EXPECT_NEAR(distance(feetOf(one), feetOf(twin)), 1.1f, 0.12f);

    // Grows from the middle, so the lower end is pushed into the ground; the centre has to rise to
    // half the height and the gap, 2.04.
    one.setHeight(4);
    walk(one, {}, 0.1f);
    EXPECT_NEAR(one.object().position().y, 2.04f, 0.01f);

    // The underside comes down from 6 to 0 and leaves no room for the controller. It may be
    // squeezed, but not out through the floor.
    SceneObject& press = box({0, 8, 0}, {20, 4, 20}).object();
    for (int i = 0; i < 100; ++i) {
        press.translate(Vec3::down * 0.06f);
        walk(twin, {}, 1 / 60.f);
        ASSERT_GT(feetOf(twin).y, -0.05f);
    }
}

TEST_F(CharacterControllerTest, PassesWhatItCarriesIgnoresOrHasALayerRuleFor)
{
    ground();
    auto& controller = walker({});
    controller.object().setLayer(Layer::named("Player"));
    // Four boxes stand in the path, each let through for another reason: carried by the
    // controller, ignored as a pair, on a layer it does not meet, or a trigger.
    box({0.6f, 1, 0}, Vec3::one).object().setParent(controller.object());
    Physics::ignorePair(controller, box({3, 1, 0}, Vec3::one));
    box({5, 1, 0}, Vec3::one).object().setLayer(Layer::named("Pickup"));
    box({7, 1, 0}, Vec3::one).setTrigger(true);
    auto& crate = box({10, 1, 0}, {1, 2, 1});
    crate.object().add<RigidBody>();
    auto& log = crate.object().add<ContactLog>();

    walk(controller, {10, 0, 0}, 2);
    // Stopped 0.54 before the crate's face at 9.5, which also shows that walking did not push the
    // crate.
    EXPECT_THAT(feetOf(controller), IsNear(Vec3{8.96f, 0, 0}, 0.01f));
    // It leans on the crate for about a second, yet the crate hears of it once.
    EXPECT_THAT(log.take(), ElementsAre("bump walker"));
}

} // namespace
