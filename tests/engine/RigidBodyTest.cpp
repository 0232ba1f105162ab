/*
 * Checks moving bodies against results worked out by hand from mass, speed and gravity. Tests set
 * up a small world, run it for some simulated seconds and compare positions, velocities and logged
 * contacts within a tolerance.
 */
#include "PhysicsTest.h"

using testing::ElementsAre;

namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    static RigidBody& ball(Vec3 center, float radius = 0.2f)
    {
        auto& collider = place<SphereCollider>(center, "ball");
        collider.setRadius(radius);
        return collider.object().add<RigidBody>();
    }
};

TEST_F(RigidBodyTest, AForceActsForOneStepAndMotionIsSmoothBetweenSteps)
{
    auto& body = ball({});
    body.useGravity = false;
    body.mass = 4;
    body.addForce({1200, 0, 0});
    run(0.1);
    // A force of 1200 on a mass of 4 accelerates by 300, which over one step of 0.02 seconds gives
    // 6. Acting for the whole 0.1 seconds, it would give 30.
    EXPECT_THAT(body.velocity(), IsNear(Vec3{6, 0, 0}, 1e-4f));
    for (int i = 0; i < 20; ++i) {
        const float before = body.object().position().x;
        step(1, 1.0 / 120);
        // At 6 units a second, a frame of 1/120 second covers 0.05. Without smoothing, the ball
        // would jump 0.12 in some frames and stand still in others.
        EXPECT_NEAR(body.object().position().x - before, 0.05f, 1e-3f);
    }
}

TEST_F(RigidBodyTest, ACompoundRestsOnAScaledMeshAndFallsWhenThatGoes)
{
    auto& floor = terrain(2, [](float, float) { return 1.f; });
    floor.object().setLocalScale({5, 2, 5});
    auto& table = place<RigidBody>({0, 5, 0}, "table");
    for (const float x : {-1.f, 1.f})
        box({x, 4, 0}, Vec3::one, "leg").object().setParent(table.object());
    auto& log = table.object().add<ContactLog>();
    run(5);
    // The floor's top is scaled to height 2, so the legs rest with their centers at 2.5 and the
    // table one above. They fall 1.5 to get there, hence the speed of about 5.4 checked below.
    EXPECT_THAT(table.object().position(), IsNear(Vec3{0, 3.5f, 0}, 0.06f));
    EXPECT_THAT(log.take(), ElementsAre("bump terrain", "bump terrain"));
    EXPECT_THAT(log.lastCollision.normal, IsNear(Vec3::up, 0.05f));
    EXPECT_NEAR(log.lastCollision.relativeVelocity.length(), 5.4f, 0.4f);

    floor.object().destroy();
    run(1);
    EXPECT_LT(table.object().position().y, 0);
}

TEST_F(RigidBodyTest, FastBodiesBounceOffThinSheetsUnlessTheirLayersPass)
{
    terrain(20, level).object().setLayer(Layer::named("Player"));
    for (const float speed : {15.f, 60.f, 500.f}) {
        auto& body = ball({0.3f, 3.1f, 0.2f});
        body.bounce = 0.5f;
        // At 500 the ball covers 10 units in a step from a height of 3.1, so looking at its end
        // positions alone would miss the sheet.
        body.setVelocity(Vec3{0.1f, -1, 0} * speed);
        run(0.3);
        EXPECT_GT(body.object().position().y, 0.2f) << speed;
        EXPECT_NEAR(body.velocity().y, speed / 2, 4) << speed;
        body.object().destroy();
    }
    auto& shot = ball({0, 1, 0});
    shot.object().setLayer(Layer::named("Projectile"));
    run(1);
    EXPECT_LT(shot.object().position().y, -2);
}

TEST_F(RigidBodyTest, KeepsItsPaceSkiddingOverTheGround)
{
    terrain(40, level);
    auto& body = ball({-35, 0.2f, 0.3f});
    body.friction = 0;
    body.setVelocity({30, 0, 0});
    run(2);
    // 30 a second for 2 seconds leads from -35 to 25, provided the seams between the squares cost
    // no speed.
    EXPECT_THAT(body.object().position(), IsNear(Vec3{25, 0.2f, 0.3f}, 2.f));
}

TEST_F(RigidBodyTest, CanBeCarriedThrownAndTeleported)
{
    ground();
    auto& body = box({0, 0.5f, 0}, Vec3::one).object().add<RigidBody>();
    auto& log = body.object().add<ContactLog>();
    SceneObject& hand = SceneObject::create("hand");
    run(3);
    body.setKinematic(true);
    body.object().setParent(hand);
    hand.translate({0, 10, 0});
    run(1);
    EXPECT_THAT(body.object().position(), IsNear(Vec3{0, 10.5f, 0}, 0.02f));
    EXPECT_THAT(log.take(), ElementsAre("bump ground", "part ground"));

    // Set while kinematic, the velocity has to last until the release: one second later the body
    // is 5 to the side and has fallen 4.9, from 10.5 to 5.6.
    body.setVelocity({5, 0, 0});
    body.setKinematic(false);
    body.object().setParent(nullptr);
    run(1);
    EXPECT_THAT(body.object().position(), IsNear(Vec3{5, 5.6f, 0}, 0.2f));
    run(6);
    body.object().setPosition({-20, 3, 0});
    run(2);
    EXPECT_THAT(body.object().position(), IsNear(Vec3{-20, 0.5f, 0}, 0.05f));
}

TEST_F(RigidBodyTest, ASleepingBodyIsCarriedOffByItsPlatform)
{
    SceneObject& platform = box({0, -0.5f, 0}, {4, 1, 4}).object();
    auto& crate = box({0, 0.5f, 0}, Vec3::one).object().add<RigidBody>();
    run(5);
    for (int i = 0; i < 300; ++i) {
        platform.translate(Vec3{1, 0.5f, 0} / 60);
        step();
    }
    // The 300 frames move the platform by 5 sideways and 2.5 up, and the crate's center began at
    // 0.5.
    EXPECT_THAT(crate.object().position(), IsNear(Vec3{5, 3, 0}, 0.3f));
}

} // namespace
