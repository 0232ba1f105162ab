/*
 * Checks path finding and the agent that follows paths, on ground made of physics boxes and
 * terrain. Paths near the start must be complete at once, while distant or changed ground needs
 * frames to pass, so those tests step the scene and ask again. The agent tests step the scene too,
 * and watch position and velocity on the way as well as at the end.
 */
#include "PhysicsTest.h"
#include "engine/navigation/NavAgent.h"

namespace {

class NavigationTest : public PhysicsTest {
protected:
    using Status = NavPath::Status;

    // Asks in each frame, as a chasing creature does, until the tiles have had time to come.
    NavPath settledPath(Vec3 from, Vec3 to)
    {
        for (int i = 0; i < 150; ++i) {
            Navigation::findPath(from, to);
            step();
        }
        return Navigation::findPath(from, to);
    }
};

TEST_F(NavigationTest, AShortPathRoundARockIsCompleteAtOnce)
{
    ground();
    box({8, 3, 8}, {6, 8, 6});
    // A trigger over the whole scene must not count as an obstacle. The line casts below ignore
    // triggers for the same reason.
    box({8, 0, 8}, Vec3::one * 30).setTrigger(true);
    const NavPath path = Navigation::findPath({-4, 1, 8}, {20, 1, 8});
    ASSERT_EQ(path.status, Status::complete);
    EXPECT_THAT(path.corners.back(), IsNear(Vec3{20, 0, 8}, 0.01f));
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(Physics::linecast(path.corners[i - 1] + Vec3::up, path.corners[i] + Vec3::up, LayerMask::all,
                                       Triggers::ignore));

    EXPECT_THAT(Navigation::nearestPoint({0, 3, 0}, 6).value(), IsNear(Vec3::zero, 0.01f));
    EXPECT_FALSE(Navigation::nearestPoint({0, 7, 0}, 6));
    // The middle of the rock is 3 from its nearest side, out of reach at 2.
    EXPECT_FALSE(Navigation::nearestPoint({8, 0, 8}, 2));
    EXPECT_EQ(Navigation::findPath({0, 50, 0}, {}).status, Status::invalid);
}

TEST_F(NavigationTest, PathsOverOpenGroundAreStraight)
{
    ground();
    // Two corners are just the start and the goal: no extra bend may remain on open ground.
    for (const Vec3 goal : {Vec3{70, 0, 25}, {-50, 0, 41}, {64, 0, 0}, {-20, 0, -75}})
        EXPECT_EQ(settledPath({3, 0, 5}, goal).corners.size(), 2u) << toText(goal);
}

TEST_F(NavigationTest, PathsFollowDoorsThatCloseOpenAndVanish)
{
    box({0, -1, 0}, {40, 2, 6});
    const auto status = [&] { return settledPath({-15, 0, 0}, {15, 0, 0}).status; };
    EXPECT_EQ(status(), Status::complete);
    // As wide as the floor, so there is no way round it. Lifted by 4, it leaves 4 units free
    // beneath.
    SceneObject& door = box({0, 2, 0}, {1, 4, 6}).object();
    EXPECT_EQ(status(), Status::partial);
    // The door's face is at -0.5; the path ends short of it by the clearance it keeps.
    EXPECT_NEAR(Navigation::findPath({-15, 0, 0}, {15, 0, 0}).corners.back().x, -1.3f, 0.5f);
    door.translate(Vec3::up * 4);
    EXPECT_EQ(status(), Status::complete);
    door.translate(Vec3::down * 4);
    EXPECT_EQ(status(), Status::partial);
    door.destroy();
    EXPECT_EQ(status(), Status::complete);
}

TEST_F(NavigationTest, AnAgentWalksOverHillsAndRoundALongWallToAFarGoal)
{
    // Takes the terrain's own coordinates. The terrain is scaled by 4 in x and z, so world x =
    // -120 is -30 here.
    const auto hills = [](float x, float z) { return std::sin(x * 0.8f) * 2 + std::cos(z * 0.6f); };
    terrain(40, hills).object().setLocalScale({4, 1, 4});
    box({-80, 0, 0}, {2, 20, 50});
    auto& agent = place<NavAgent>({-120, hills(-30, 0) + 1, 0});
    // The agent's own collider travels with it and must not block its way.
    box(agent.object().position(), Vec3::one).object().setParent(agent.object());
    agent.baseOffset = 1;
    agent.speed = 12;
    agent.stoppingDistance = 2;
    const Vec3 goal{120, hills(30, 0), 0};
    EXPECT_TRUE(agent.setDestination(goal));
    EXPECT_EQ(agent.path().status, Status::partial);

    // 30 seconds at a speed of 12 allow 360 units, enough for the 240 to the goal and the detour
    // round the wall.
    for (int i = 0; i < 30 * 30; ++i) {
        step(1, 1.0 / 30);
        const Vec3 place = agent.object().position();
        ASSERT_NEAR(place.y, hills(place.x / 4, place.z / 4) + 1, 0.3f) << toText(place);
        ASSERT_FALSE(std::abs(place.x + 80) < 1.2f && std::abs(place.z) < 25);
        ASSERT_LT(agent.velocity().flat().length(), 12.1f);
    }
    EXPECT_NEAR((agent.object().position() - goal).flat().length(), 2, 0.05f);
    EXPECT_THAT(agent.velocity(), IsNear(Vec3::zero, 0.01f));
    EXPECT_GT(agent.object().forward().x, 0.7f);
    EXPECT_TRUE(agent.isOnSurface());
}

TEST_F(NavigationTest, AnAgentChasesAMovingGoalOnlyWhileItIsEnabled)
{
    ground();
    auto& agent = place<NavAgent>({});
    // The goal moves 2 units a second and is set anew each frame, which must not keep the agent
    // from advancing.
    for (float z = 0; z < 10; z += 2 / 60.f) {
        agent.setDestination({5, 0, z});
        step();
    }
    run(2);
    EXPECT_THAT(agent.object().position(), IsNear(Vec3{5, 0, 10}, 0.1f));

    agent.setDestination({-20, 0, 10});
    // The new heading has to show at once, before any step.
    EXPECT_THAT(agent.desiredVelocity(), IsNear(Vec3::left * agent.speed, 0.1f));
    agent.setEnabled(false);
    run(1);
    EXPECT_THAT(agent.object().position(), IsNear(Vec3{5, 0, 10}, 0.1f));
}

} // namespace
