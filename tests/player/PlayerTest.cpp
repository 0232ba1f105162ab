/*
 * Puts the shipped player on a plain floor and checks movement, camera, noise, health and the
 * scene components that act on her. She is created once per test and kept across loads, so enter()
 * can change the scene around her at any time. Input goes in as device events, and the results are
 * read from her position and from static state on her controls. Many tests repeat one action at
 * several frame lengths, since neither jumps nor grace times may depend on the frame rate.
 */
#include "engine/input/DeviceEvents.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/cameraManager.h"
#include "player/controls/playerControls.h"
#include "player/feedback/playerAlertTrigger.h"
#include "player/health/playerHealth.h"
#include "support/SignedInTest.h"
#include "ui/options/optionsManager.h"

namespace {

// Stands in for a creature.
class listener : public Component {
public:
    int alerts = 0;

    static void describe(Type<listener>& type) { type.message("alerted", &listener::alerted); }

private:
    void alerted() { ++alerts; }
};

// Stops time in the physics steps, before any update of the frame, as a press read early in the frame does.
class timeStopper : public Component {
public:
    bool stopping = false;

    static void describe(Type<timeStopper>&) {}

private:
    // Time still runs when the frame begins and has stopped by the time the updates come. A stop
    // from the test itself would apply from the start of the frame.
    void physicsUpdate() override
    {
        if (stopping)
            Time::setScale(0);
    }
};

// Scene text names listener as a component, which needs the type to be registered.
const Registered<listener, timeStopper> registered;

// The shipped player, free to move on a floor that ends at z = 20.
class PlayerTest : public SignedInTest {
protected:
    PlayerTest()
    {
        // Keeping her across loads is what lets a later enter() test how a load treats an existing
        // player.
        instantiate(*Template::named("player/Player")).keepAcrossLoads();
        enter();
    }

    void enter(const std::string& objects = "")
    {
        load("objects:\n"
             "  - {use: player/start}\n"
             "  - {name: floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}\n" +
             objects);
        // Gives her time to land, so that tests start with her grounded. Expectations about
        // falling things count these 1.2 s too.
        run(1.2);
    }

    static SceneObject& player() { return *playerControls::player; }
    static playerControls& controls() { return playerControls::ofPlayer(); }
};

TEST_F(PlayerTest, ALoadFreesThePlayerOfWhateverHadHoldOfHer)
{
    enter("  - {name: cart, turn: [20, 0, 30], scale: 2}\n");
    // Hangs her under a turned and scaled cart that the next load destroys. She must be let go
    // first, and neither the tilt nor the scale may stay with her.
    player().setParentKeepingLocalPose(at("cart"));
    controls().enteredVehicle(nullptr);
    controls().setGravityState(false);
    controls().enteredWater();
    controls().enteredVelocityTrigger({9, 0, 0});
    controls().addSwingVelocity(Vec3::forward);
    playerControls::inTunnel = true;
    run(0.5);

    // Every hold set above is still in force here: vehicle, gravity, water, outside velocities and
    // the static tunnel flag.
    enter();
    ASSERT_TRUE(playerControls::player);
    EXPECT_FALSE(playerControls::inTunnel || playerControls::inWater || controls().inVehicle);
    EXPECT_TRUE(playerControls::controller->isGrounded());
    EXPECT_LT(player().position().flat().length(), 0.01f);
    EXPECT_EQ(player().localScale(), Vec3::one);
}

TEST_F(PlayerTest, OnlyARiderIsLetOutOfAVehicle)
{
    controls().playerCanMove(false);
    // She rides nothing, so the call must not undo the block set by other means, nor the
    // invincibility that comes with it.
    controls().fastExitVehicle();
    EXPECT_FALSE(playerControls::canMove);
    EXPECT_TRUE(playerHealth::invincible);

    controls().enteredVehicle(nullptr);
    controls().fastExitVehicle();
    EXPECT_TRUE(playerControls::canMove && !controls().inVehicle);
    EXPECT_TRUE(playerControls::controller->isEnabled());
}

TEST_F(PlayerTest, ATurnedPlatformDoesNotSpinThePlayer)
{
    enter("  - {name: platform, turn: 40}\n");
    // setParent() adopts the platform's frame but must leave her facing where she did, although
    // the platform is turned by 40 degrees.
    player().setParent(at("platform"));
    run(0.5);
    EXPECT_NEAR(deltaAngle(0, player().eulerAngles().y), 0, 0.01f);
}

// The grace after leaving the ground is measured in time. A jump 0.07 s late works and one 0.2 s
// late does not, both at 30 frames a second, where 0.07 s is about two frames, and at 144, where
// it is about ten.
TEST_F(PlayerTest, AJumpStillWorksJustAfterALedge)
{
    for (const double frame : {1.0 / 30, 1.0 / 144}) {
        for (const auto& [late, jumps] : {std::pair{0.07, true}, {0.2, false}}) {
            enter();
            DeviceEvents::key(Key::w, true);
            // Asks for both, since she may pass z = 20 while still touching the edge.
            while (player().position().z < 20 || playerControls::controller->isGrounded())
                step(1, frame);
            run(late, frame);
            DeviceEvents::key(Key::w, false);
            controls().doJump();
            step(1, frame);
            // A positive value means that she is moving upward; a plain fall keeps it at or below
            // zero.
            EXPECT_EQ(controls().gravity > 0, jumps) << late << " s late, in frames of " << frame;
        }
    }
}

// Pressed through the keys, so that it is read where a player's press is read: after the frame's own jump.
TEST_F(PlayerTest, APressJustPastALedgeJumpsAtALowFrameRateToo)
{
    // At eight frames a second a single frame lasts 0.125 s, so much of the grace time can pass
    // before the press is even read.
    for (const double frame : {1.0 / 60, 1.0 / 8}) {
        enter();
        DeviceEvents::key(Key::w, true);
        while (playerControls::controller->isGrounded())
            step(1, frame);
        DeviceEvents::key(Key::space, true);
        step(2, frame);
        EXPECT_GT(controls().gravity, 0) << "in frames of " << frame;
        DeviceEvents::key(Key::space, false);
        DeviceEvents::key(Key::w, false);
    }
}

// A jump starts at 13.6 units a second upward, which falls by 24 each second: it tops out at 3.85.
TEST_F(PlayerTest, AJumpRisesAsHighAndCarriesAsFarAtAnyFrameRate)
{
    // The first frame rate sets the reach that the others are compared with.
    std::optional<float> firstReach;
    for (const double frame : {1.0 / 120, 1.0 / 60, 1.0 / 10}) {
        enter();
        const float floor = player().position().y;
        DeviceEvents::key(Key::w, true);
        // Up and down takes 2 * 13.6 / 24, about 1.13 s. At roughly 9.8 units a second that
        // carries her some 11 units, from z = 15 well past the edge at 20.
        while (player().position().z < 15)
            step(1, frame);
        DeviceEvents::key(Key::space, true);
        Vec3 takeoff;
        do {
            // Noted before each step, so that it ends up as the position from which the rising
            // frame began.
            takeoff = player().position();
            step(1, frame);
        } while (controls().gravity <= 0);
        DeviceEvents::key(Key::space, false);

        // It comes down past the end of the floor, and is caught where it falls through the floor's height.
        float top = 0;
        Vec3 last;
        do {
            last = player().position();
            top = std::max(top, last.y - floor);
            step(1, frame);
        } while (player().position().y > floor);
        const Vec3 now = player().position();
        // Finds where between the last two frames she crossed the floor's height. With 0.3 above
        // before and 0.1 below after, that is 0.3 / 0.4, three quarters of the way. Without this,
        // a frame of 0.1 s could shift the reach by almost a whole unit.
        const float reach = lerp(last.z, now.z, (last.y - floor) / (last.y - now.y)) - takeoff.z;
        DeviceEvents::key(Key::w, false);

        EXPECT_NEAR(top, 3.85f, 0.04f) << "in frames of " << frame;
        EXPECT_NEAR(reach, firstReach.value_or(reach), 0.05f) << "in frames of " << frame;
        firstReach = firstReach.value_or(reach);
    }
}

// At 29 pixels from where the finger landed there is no speed, while at 31 she already moves. The
// speed then grows with the distance until the tilt is full. The touch must not count as a
// controller either.
TEST_F(PlayerTest, TheTouchStickHasADeadZoneAndAFullTilt)
{
    optionsManager::moveValue = 0.5f;
    DeviceEvents::touchBegan(0, {200, 200});
    step();
    // Pixels, and the speed that is left once gravity has had its share.
    for (const auto& [reach, speed] : {std::pair{29.f, 0.f}, {31.f, 1.09f}, {80.f, 7.78f}, {300.f, 9.84f}}) {
        DeviceEvents::touchMoved(0, {200, 200 + reach});
        step(2);
        EXPECT_NEAR(playerControls::controller->velocity().z, speed, 0.02f) << reach;
        EXPECT_FALSE(controls().usingController);
    }
}

// The touch pad turns only while time runs, though time ran when the frame began.
TEST_F(PlayerTest, TheTouchPadTurnsNothingOnceTimeHasStopped)
{
    auto& stopper = make<timeStopper>();
    DeviceEvents::touchBegan(0, {900, 300});
    // Each frame with a physics step.
    constexpr double length = 0.025;
    float yaw = player().eulerAngles().y;
    for (int frame = 0; frame < 6; ++frame) {
        DeviceEvents::touchMoved(0, {900 + 20.f * static_cast<float>(frame + 1), 300});
        // Stops time during the fifth frame. Nothing sets the scale back, so the sixth frame is
        // stopped as well.
        stopper.stopping = frame == 4;
        step(1, length);
        const float turned = std::abs(deltaAngle(yaw, player().eulerAngles().y));
        yaw = player().eulerAngles().y;
        // The first frame is left out; frames 1 to 3 must turn her, and 4 and 5 must not, although
        // the finger moves in all of them.
        if (frame > 0) {
            EXPECT_EQ(turned > 0.001f, frame < 4) << frame << ": " << turned;
        }
    }
    // The time scale is global, so it is put back at the end.
    Time::setScale(1);
}

// The inventory pauses her: she neither walks on with the keys that were down as it opened, nor turns.
TEST_F(PlayerTest, AnOpenInventoryHoldsHerWhereSheStands)
{
    optionsManager::aimXValue = 0.5f;
    DeviceEvents::controllerAdded(0, "pad");
    DeviceEvents::key(Key::w, true);
    DeviceEvents::padAxis(0, PadAxis::rightX, 1);
    run(0.5);
    const Vec3 where = player().position();
    const float yaw = player().eulerAngles().y;
    EXPECT_GT(where.length(), 3);
    EXPECT_GT(std::abs(deltaAngle(0, yaw)), 2);
    // The key and the stick stay held through the whole pause. No further event arrives when it
    // ends, so she has to pick up the held input again by herself.
    controls().setPause(true);
    run(0.5);
    EXPECT_NEAR(distance(player().position(), where), 0, 0.01f);
    // Allows one degree for a turn that was still settling.
    EXPECT_NEAR(deltaAngle(yaw, player().eulerAngles().y), 0, 1);
    controls().setPause(false);
    run(0.5);
    EXPECT_GT(distance(player().position(), where), 3);
    // Key and stick states outlive the test's own objects and would steer the next player.
    DeviceEvents::releaseAll();
}

TEST_F(PlayerTest, NoiseReachesCreaturesByPaceAndByShots)
{
    enter("  - {name: beast, tag: Creature, at: [16, 1, 4], components: {CharacterController: , listener: }}\n");
    int& alerts = at("beast").get<listener>()->alerts;
    // Presses one key for a while, lets the noise die down and tells whether the beast heard
    // anything. The counter starts from zero each time.
    const auto hearsWalking = [&](Key key) {
        alerts = 0;
        DeviceEvents::key(key, true);
        run(0.7);
        DeviceEvents::key(key, false);
        run(0.7);
        return alerts > 0;
    };
    EXPECT_EQ(alerts, 0);
    EXPECT_TRUE(hearsWalking(Key::w));
    saveManager::SetInt("playerStealth", 1);
    // A saved upgrade takes effect only once this message makes her parts read it again.
    player().broadcast("updateUpgrade");
    // Walks back the way she came, so the distance to the beast is about the same as before.
    EXPECT_FALSE(hearsWalking(Key::s));

    // The beast stands some 16 units away, so a noise with a reach of 20 gets to it in spite of
    // the stealth upgrade.
    playerAlertTrigger::trigger->updateAlertTrigger(20);
    run(0.2);
    EXPECT_GT(alerts, 0);
}

// The long shake has 0.7 s left when the short one ends, yet the camera must be back at exactly
// zero.
TEST_F(PlayerTest, TheFirstShakeToEndPutsTheCameraBack)
{
    cameraManager& camera = *cameraManager::Instance();
    camera.doCameraShake(1);
    camera.doLowCameraShake(0.25f);
    run(0.2);
    EXPECT_NE(camera.object().localPosition(), Vec3::zero);
    run(0.1);
    EXPECT_EQ(camera.object().localPosition(), Vec3::zero);
}

TEST_F(PlayerTest, AShakeKeepsWithinTheAuthoredReachAndALowOneWithinAQuarter)
{
    cameraManager& camera = *cameraManager::Instance();
    // The low shake's limit, 0.04, is a quarter of the normal 0.16.
    for (const auto& [low, reach] : {std::pair{false, 0.16f}, {true, 0.04f}}) {
        low ? camera.doLowCameraShake(1) : camera.doCameraShake(1);
        // By then it has left the last target of the shake before.
        step(3);
        float furthest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            step();
            const Vec3 offset = camera.object().localPosition();
            furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
        }
        // The lower bound keeps a camera that does not move at all from passing.
        EXPECT_GT(furthest, reach / 4);
        EXPECT_LE(furthest, reach + 1e-4f);
        camera.stopShake();
    }
}

// Until the player's own camera, which always takes it back, next runs.
TEST_F(PlayerTest, ASecondGameplayCameraIsReportedAndTakesOver)
{
    SceneObject& lens = SceneObject::create("lens");
    lens.add<Camera>();
    lens.add<cameraManager>();
    EXPECT_EQ(&cameraManager::Instance()->object(), &lens);
    EXPECT_EQ(logged("already exists, and you are trying to create another one on Object [lens]"), 1);
    EXPECT_TRUE(lens.get<Camera>()->keeps(Camera::DepthTextureMode::depth));
}

TEST_F(PlayerTest, TheGameplayCameraAndAScenesMainCameraKeepTheirDepth)
{
    EXPECT_TRUE(cameraManager::Instance()->cam()->keeps(Camera::DepthTextureMode::depth));

    enter("  - {name: film, components: {Camera: , MainCamera: {m_mainCamera: .}}}\n");
    Camera& film = *at("film").get<Camera>();
    EXPECT_TRUE(film.keeps(Camera::DepthTextureMode::depth));
    // Wiping the mode by hand shows that the component sets it again while the scene runs, and not
    // just at the start.
    film.depthTextureMode = Camera::DepthTextureMode::none;
    step();
    EXPECT_TRUE(film.keeps(Camera::DepthTextureMode::depth));
}

TEST_F(PlayerTest, AHitRumblesOnlyWithTheOption)
{
    std::vector<std::pair<float, float>> rumbles;
    // Keyed by the fixture, so that it can be removed below: the listener refers to a local list
    // and must not outlive it.
    DeviceEvents::rumbleRequested().add(this,
                                        [&](float strength, float time) { rumbles.emplace_back(strength, time); });
    // The list is compared once, after both passes, so a rumble with the option off would show up
    // as an extra entry.
    for (const int option : {0, 1}) {
        optionsManager::vibrationValue = option;
        player().send("gotHit", 1.f);
        run(0.6);
    }
    DeviceEvents::rumbleRequested().remove(this);
    // The shake, then the hit itself.
    EXPECT_THAT(rumbles, testing::ElementsAre(std::pair(1.f, 0.25f), std::pair(0.7f, 0.3f)));
}

TEST_F(PlayerTest, TheViewDistanceMovesWherePropsAppear)
{
    for (const auto& [option, reach] : {std::pair{0.f, 30.f}, {1.f, 90.f}}) {
        optionsManager::viewValue = option;
        // The camera takes the option over during a frame, not at the moment it is set.
        step();
        EXPECT_EQ(cameraManager::Instance()->cam()->cullDistances[Layer::named("Clip60")], reach);
    }
}

TEST_F(PlayerTest, ASceneCanHideMoveAndReturnThePlayer)
{
    enter("  - {name: film, components: {playerDeactivate: , delayPlayerMove: {delay: 2, yRotation: 90, targetPos: [5, "
          "1.1, 5]}}}\n");
    at("film").send("setPlayerState", false);
    EXPECT_FALSE(player().isActive() || playerControls::canMove);
    // The scene has run for 1.2 s, short of the delay of 2, so she has not been moved yet.
    EXPECT_LT(player().position().flat().length(), 0.01f);

    // Takes the scene past the delay while she is hidden.
    run(1);
    at("film").send("setPlayerState", true);
    DeviceEvents::key(Key::w, true);
    run(1);
    // Turned by 90 degrees she walks along x: one second at 9.8 units a second, starting from the
    // target at 5.
    EXPECT_NEAR(player().position().x, 5 + 9.8f, 0.3f);
    EXPECT_NEAR(player().position().z, 5, 0.01f);
    EXPECT_FALSE(playerHealth::invincible);
}

TEST_F(PlayerTest, OtherThingsFallOrKeepTheirHeightAndCamerasShareTheSky)
{
    enter("  - {name: faller, at: [9, 7, 0], components: {CharacterController: , controllerGravity: }}\n"
          "  - {name: bodiless, components: {controllerGravity: , sceneSky: {color: ff0000}}}\n"
          "  - {name: lift, children: [{name: level, components: {staticYPosition: {yPos: 3}}}]}\n"
          "  - {name: lens, components: {Camera: , matchPlayerCamera: }}\n");
    // After the 1.2 s of enter() the fall is 1.5 * 1.44 = 2.16, which leaves a height of 4.84.
    EXPECT_NEAR(at("faller").position().y, 7 - 1.5f * 1.2f * 1.2f, 0.1f);
    at("lift").setPosition({2, 10, 0});
    run(2);
    // Comes to rest with its centre 1 above the floor, whose top lies at 0.
    EXPECT_NEAR(at("faller").position().y, 1, 0.1f);
    // The child follows its parent sideways but keeps its own world height of 3, although the lift
    // went up to 10.
    EXPECT_EQ(at("lift/level").position(), Vec3(2, 3, 0));
    EXPECT_EQ(at("lens").get<Camera>()->background, Color::red);
}

TEST_F(PlayerTest, AStopVolumeHoldsThePlayerOnce)
{
    enter("  - {at: [9, 1, 0], components: {BoxCollider: {trigger: true}, stopPlayerMove: }}\n");
    // The second visit must pass freely.
    for (const bool first : {true, false}) {
        player().setPosition({9, 1.04f, 0});
        step(2);
        EXPECT_EQ(playerControls::canMove, !first);
        // Just over a second is enough for the hold to end by itself.
        run(1.1);
        EXPECT_TRUE(playerControls::canMove);
        // Takes her out of the volume, so that the next round is a new entry.
        player().setPosition({0, 1.04f, 0});
        step(2);
    }
}

TEST_F(PlayerTest, AHealthPickupHealsOnceUpToTheMaximum)
{
    enter("  - {name: kit, at: [9, 1, 0], components: {healthPickup: }}\n");
    playerHealth& health = *player().get<playerHealth>();
    health.gotHit(4);
    // She stands 1.5 units away, which is close enough to be given the kit.
    player().setPosition({7.5f, 1.04f, 0});
    run(0.2);
    // Healing stops at 10, the health she had before the hit of 4.
    EXPECT_EQ(health.health, 10);
    EXPECT_FALSE(at("kit").isActive());
}

// A supply hides its stock when taken and shows it again later; the renewed stock heals as the first did.
TEST_F(PlayerTest, AHealthSupplyHealsAgainOnceRenewed)
{
    enter("  - {name: supply, use: world/supply, at: [9, 0, 0], with: {gives: health, seconds: 1}}\n");
    playerHealth& health = *player().get<playerHealth>();
    for (int visit = 0; visit < 2; ++visit) {
        // She waits out of reach for longer than the renewal second. Standing on the supply, she
        // would take the new stock before being hurt.
        player().setPosition({20, 1.04f, 0});
        run(1.5);
        ASSERT_TRUE(at("supply/stock").isActive());
        health.gotHit(4);
        player().setPosition({9, 1.04f, 0});
        run(0.3);
        // The second visit is the one that counts: stock that was shown again but had stayed spent
        // would leave her at 6.
        EXPECT_EQ(health.health, 10) << "visit " << visit;
    }
}

} // namespace
