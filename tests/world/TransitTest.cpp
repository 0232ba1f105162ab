#include "player/controls/playerControls.h"
#include "support/SignedInTest.h"
#include "ui/fades/faderManager.h"
#include "world/transit/elevatorPlatform.h"
#include "world/transit/teleporter.h"

namespace {

// The shipped player and the screen fader on a wide floor, with two paired teleporters and a locked lift of three
// stops, 0, 10 and 20 high.
class TransitTest : public SignedInTest {
protected:
    void enter()
    {
        instantiate(*Template::named("player/Player")).keepAcrossLoads();
        load(R"(objects:
          - {use: ui/fader}
          - {use: player/start, at: [-30, 0, 0]}
          - {name: floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [900, 1, 900]}}}
          - {name: near, use: world/teleporter, at: [0, 0, 0], with: {to: /far, facing: 90}}
          - {name: far, use: world/teleporter, at: [40, 0, 0], with: {to: /near}}
          - {name: a, at: [20, 0.25, 20]}
          - {name: b, at: [20, 10, 20]}
          - {name: c, at: [20, 20, 20]}
          - name: car
            at: [20, 0.25, 20]
            components:
              BoxCollider: {size: [2.6, 3, 2.6], center: [0, 1.5, 0], trigger: true}
              AudioSource:
              elevatorPlatform: {destinations: [/a, /b, /c], playerModel: rider, cam: boom, playerPos: spot, requiresUnlock: true}
            children: [{name: spot, at: [0, 1.1, 0]}, {name: rider, active: false}, {name: boom, active: false}])");
        run(1.2);
        faderManager::fader->fadeSpeed = 3;
    }

    static SceneObject& player() { return *playerControls::player; }
    template <class C = teleporter>
    static bool flag(std::string_view path, std::string_view name)
    {
        const Component& owner = *at(path).get<C>();
        return *static_cast<const bool*>(typeOf<C>().field(name)->in(&owner));
    }
    static bool ready(std::string_view pad) { return flag(pad, "canTeleport"); }
    static bool riding() { return flag<elevatorPlatform>("car", "usingElevator"); }
    static float liftHeight() { return at("car").position().y; }

    // Steps off the lift and on again.
    void board()
    {
        player().setPosition({30, 1.1f, 20});
        run(0.1);
        player().setPosition(at("car").position() + Vec3{0, 1.1f, 0});
        run(0.1);
    }
};

// Arriving does not send her straight back: the partner pad waits, and the fader gets its own speed again.
TEST_F(TransitTest, ATeleportBlocksThePartnerAndGivesTheFaderItsSpeedBack)
{
    enter();
    player().setPosition({0, 1.1f, 0});
    run(0.3);
    ASSERT_TRUE(flag("near", "teleporting"));
    EXPECT_FALSE(ready("far"));
    run(0.7);
    ASSERT_LT(distance(player().position(), at("near").position() + Vec3{0, 2.5f, 0}), 0.5f);
    EXPECT_EQ(faderManager::fader->fadeSpeed, 3);

    run(2.2);
    EXPECT_LT(distance(player().position().flat(), at("far").position().flat()), 0.5f);
    EXPECT_NEAR(player().eulerAngles().y, 90, 0.5f);
    EXPECT_FALSE(ready("far"));
    EXPECT_TRUE(ready("near"));
    run(2);
    EXPECT_EQ(faderManager::fader->fadeSpeed, 3);
    EXPECT_LT(distance(player().position(), at("far").position()), 3);
    run(1);
    EXPECT_TRUE(ready("far"));
}

// A lift takes nobody in its first 3 seconds or while locked, then goes round its stops; one that a checkpoint put at
// a stop sets off from there, and only once the screen is dark.
TEST_F(TransitTest, ALiftWaitsForItsUnlockAndGoesRoundItsStops)
{
    enter();
    board();
    EXPECT_FALSE(riding());
    run(1.8);
    board();
    EXPECT_FALSE(riding());

    at("car").send("callEvent");
    board();
    ASSERT_TRUE(riding());
    run(4.5);
    EXPECT_NEAR(liftHeight(), 10, 0.01f);
    EXPECT_TRUE(player().isActive());
    run(2);
    EXPECT_FALSE(riding());
    board();
    run(6.5);
    EXPECT_NEAR(liftHeight(), 20, 0.01f);

    at("car").get<elevatorPlatform>()->forceToState(1);
    step();
    EXPECT_NEAR(liftHeight(), 10, 0.01f);
    board();
    ASSERT_TRUE(riding());
    EXPECT_NEAR(liftHeight(), 10, 0.01f);
    run(4.5);
    EXPECT_NEAR(liftHeight(), 20, 0.01f);
    run(2);
    board();
    run(6.5);
    EXPECT_NEAR(liftHeight(), 0.25f, 0.01f);
}

} // namespace
