#include "engine/audio/AudioSource.h"
#include "engine/input/DeviceEvents.h"
#include "player/controls/playerControls.h"
#include "support/SignedInTest.h"
#include "world/carts/cartSwitches.h"
#include "world/carts/cartTrackManager.h"
#include "world/carts/mineCart.h"
#include "world/vehicles/basicVehicle.h"
#include "world/vehicles/raceManager.h"

namespace {

// The shipped player on a wide floor.
class VehiclesTest : public SignedInTest {
protected:
    void enter(const std::string& objects)
    {
        instantiate(*Template::named("player/Player")).keepAcrossLoads();
        load("objects:\n"
             "  - {use: player/start, at: [-30, 0, 0]}\n"
             "  - {name: floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [900, 1, 900]}}}\n" +
             objects);
        run(1.2);
    }

    void enterMine()
    {
        enter(R"(
  - name: line
    use: carts/line
    with: {tracks: [{rails: [/trunk, /left], mineCart: /line/cart, stopPlayerTrack: /halt}, {rails: [/trunk, /right], mineCart: /line/cart}]}
  - {name: trunk, use: carts/rail, with: {path: [[0, 0, 0], [0, 0, 40]]}}
  - {name: left, use: carts/rail, with: {path: [[0, 0, 40], [-20, 0, 80]]}}
  - {name: right, use: carts/rail, with: {path: [[0, 0, 40], [20, 0, 80]]}}
  - {name: halt, at: [0, 0, 30]}
  - {name: junction, use: carts/junction, at: [9, 0, 0], with: {line: /line}}
  - {name: lever, use: carts/lever, at: [5, 0, 0], with: {line: /line, locks: /other}}
  - {name: other, use: carts/lever, active: false, with: {line: /line}})");
    }

    static playerControls& controls() { return playerControls::ofPlayer(); }
    static basicVehicle& vehicle(std::string_view path) { return *at(path).get<basicVehicle>(); }
};

TEST_F(VehiclesTest, ARiderWhoBoardsBeforeTheHaltIsCarriedThroughAndPastTheForkStaysOnHerBranch)
{
    enterMine();
    at("lever").send("doRaycastEvent", 5.f);
    EXPECT_FALSE(at("other").get<mineCartSwitch>()->locked);
    at("lever").send("doRaycastEvent", 4.9f);
    EXPECT_TRUE(at("other").get<mineCartSwitch>()->locked);

    at("line/cart").get<mineCart>()->playerEntered(playerControls::player);
    run(3.8);
    ASSERT_GT(at("line/cart").position().z, 45);
    at("junction").send("gotHit", 1.f);
    run(4);
    EXPECT_LT(distance(playerControls::player->position(), {-20, 0, 80}), 5);
    EXPECT_TRUE(playerControls::canMove && controls().usingGravity);
}

// The first swing is authored: a cart doubling its pace leans twice as fast toward 30 degrees as one at 1 would.
TEST_F(VehiclesTest, ACartRocksFromItsAuthoredFirstSwing)
{
    enter("  - {name: cart, use: carts/cart, at: [0, 0, 20], components: {mineCart: {ricketVariation: 2, childRot: "
          "[30, 0, 0]}}}");
    SceneObject& cart = at("cart");
    const SceneObject& body = at("cart/axle/yChild");
    EXPECT_LT(angleBetween(body.localRotation(), {}), 0.01f);
    for (int frame = 0; frame < 3; ++frame) {
        cart.setPosition(cart.position() + Vec3{0, 0, 0.1f});
        step();
    }
    // Kept fractions of 1/30, 2/30 and 3/30 leave about 5.6 degrees; at 1 it would be 2.9.
    EXPECT_NEAR(angleBetween(body.localRotation(), {}), 5.6f, 0.5f);
}

// Six tenths of a unit a sixtieth of a second eases the pitch toward 2, whatever the frame rate.
TEST_F(VehiclesTest, ACartRattlesAtOnePitchAtAnyFrameRate)
{
    enter("  - {name: slow, use: carts/cart, at: [0, 0, 20]}\n"
          "  - {name: fast, use: carts/cart, at: [20, 0, 20]}");
    const auto pitchAfterASecond = [this](std::string_view name, int rate) {
        SceneObject& cart = at(name);
        for (int frame = 0; frame < rate; ++frame) {
            cart.setPosition(cart.position() + Vec3{0, 0, 36.f / rate});
            step(1, 1.0 / rate);
        }
        return cart.get<AudioSource>()->pitch;
    };
    EXPECT_NEAR(pitchAfterASecond("slow", 30), 2, 0.1f);
    EXPECT_NEAR(pitchAfterASecond("fast", 60), 2, 0.1f);
}

TEST_F(VehiclesTest, ARefusedBoardingOfARacerDoesNotLockHerIntoTheNextVehicle)
{
    enter(R"(
  - {name: racer, use: vehicles/hover, at: [0, 1, 20]}
  - {name: plain, use: vehicles/hover, at: [0, 1, -20]})");
    vehicle("racer").playerEnter();
    run(1.2);
    controls().exitVehicle();
    run(0.5);
    vehicle("racer").startRaceOnEnter = true;
    vehicle("racer").playerEnter();
    ASSERT_FALSE(controls().inVehicle);

    vehicle("plain").playerEnter();
    run(1.2);
    controls().exitVehicle();
    run(0.5);
    EXPECT_FALSE(controls().inVehicle);
}

TEST_F(VehiclesTest, KeysMoveAVehicleEveryWayAndAMountOnlyForward)
{
    struct Case {
        const char* ride;
        std::vector<Key> keys;
        Vec3 heading;
    };

    enter(R"(
  - {name: hover, use: vehicles/hover, at: [0, 1.3, 0], turn: 90}
  - {name: mount, use: vehicles/mount, at: [200, 1.6, 0], turn: 90})");
    for (const auto& [ride, keys, heading] : {Case{"hover", {Key::w}, Vec3::forward},
                                              {"hover", {Key::w, Key::s}, Vec3::back},
                                              {"hover", {Key::e}, Vec3::right},
                                              {"hover", {Key::q}, Vec3::left},
                                              {"mount", {Key::w, Key::s, Key::e}, Vec3::forward}}) {
        vehicle(ride).playerEnter();
        run(1.2);
        const Vec3 before = at(ride).position();
        for (const Key key : keys)
            DeviceEvents::key(key, true);
        run(1.5);
        DeviceEvents::releaseAll();
        const Vec3 moved = (at(ride).position() - before).flat();
        EXPECT_GT(moved.length(), 5) << ride;
        EXPECT_LT(angleBetween(moved, heading), 5) << ride;
        run(6);
        controls().exitVehicle();
        run(1.5);
    }
}

// Cancel is taken before the frame's momentum, so the throttle held as she asks to leave does not roll her on.
TEST_F(VehiclesTest, CancelWithTheThrottleHeldLeavesAVehicleWhereItStood)
{
    enter("  - {name: hover, use: vehicles/hover, at: [0, 1.3, 0], turn: 90}");
    vehicle("hover").playerEnter();
    run(1.2);
    const Vec3 before = at("hover").position();
    DeviceEvents::key(Key::w, true);
    DeviceEvents::key(Key::c, true);
    step(1);
    DeviceEvents::releaseAll();
    run(2);
    ASSERT_FALSE(controls().inVehicle);
    EXPECT_LT((at("hover").position() - before).flat().length(), 1e-3f);
}

TEST_F(VehiclesTest, OnlyCheckpointsInOrderCountAndEqualTimesShareTheWorsePlace)
{
    enter("  - {name: race, use: race/course, at: [100, 0, 0]}");
    raceManager& race = *at("race").get<raceManager>();
    const auto& racers = race.raceVehicles;
    const basicVehicle& hers = *racers[0].vehicleScript;
    const int last = countOf(race.checkpoints);
    race.startRace();
    for (const int number : {2, 1, 1, 3, last})
        race.vehicleHitCheckpoint(hers, number);
    race.vehicleHitLapMarker(hers);
    EXPECT_EQ(racers[0].totalCheckpoint, 1);
    EXPECT_EQ(racers[0].currentLap, 1);
    EXPECT_EQ(racers[0].place, 1);

    race.vehicleHitCheckpoint(*racers[1].vehicleScript, 1);
    EXPECT_EQ(racers[0].place, 2);
    EXPECT_EQ(racers[1].place, 2);
    for (int number = 2; number <= last; ++number)
        race.vehicleHitCheckpoint(hers, number);
    race.vehicleHitLapMarker(hers);
    EXPECT_EQ(racers[0].currentLap, 2);
}

// A turn carries her wide as much one way as the other, at any frame rate: a course that bends one way feels harder
// only for its bends.
TEST_F(VehiclesTest, TurningLeftAndRightMirrorEachOtherAtAnyFrameRate)
{
    enter(R"(
  - {name: left, use: vehicles/hover, at: [0, 1.3, 0], turn: 90}
  - {name: right, use: vehicles/hover, at: [0, 1.3, 300], turn: 90})");
    for (const double length : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        Vec3 moved[2];
        float turned[2];
        for (const int side : {0, 1}) {
            const char* ride = side == 0 ? "left" : "right";
            SceneObject& skimmer = at(ride);
            skimmer.setPosition({0, 1.3f, side * 300.f});
            vehicle(ride).playerEnter();
            run(1.2, length);
            const Vec3 start = skimmer.position();
            const Vec3 ahead = vehicle(ride).nose().flat().normalized();
            const float yaw = skimmer.eulerAngles().y;
            DeviceEvents::key(Key::w, true);
            run(1.5, length);
            DeviceEvents::key(side == 0 ? Key::a : Key::d, true);
            run(1.2, length);
            DeviceEvents::releaseAll();
            const Vec3 offset = (skimmer.position() - start).flat();
            const Vec3 rightward = cross(Vec3::up, ahead);
            moved[side] = {dot(offset, rightward), 0, dot(offset, ahead)};
            turned[side] = deltaAngle(yaw, skimmer.eulerAngles().y);
            run(8, length);
            controls().exitVehicle();
            run(1.5, length);
        }
        EXPECT_GT(moved[1].x, 5) << length;
        EXPECT_NEAR(moved[0].x, -moved[1].x, 0.2) << length;
        EXPECT_NEAR(moved[0].z, moved[1].z, 0.2) << length;
        EXPECT_NEAR(turned[0], -turned[1], 1) << length;
    }
}

// Held nose-first against a wall, she scrapes along it at the same pace at any frame rate: a long frame is driven in
// steps no longer than a sixtieth of a second, each with its knock, and at a high rate the knocks come no more often.
TEST_F(VehiclesTest, ScrapingAlongAWallIsAsSlowAtAnyFrameRate)
{
    enter(R"(
  - {name: lane, at: [0, 0, 100], components: {BoxCollider: {size: [2, 10, 300]}},
     children: [{at: [-10, 0, 0], components: {BoxCollider: {size: [2, 10, 300]}}}]}
  - {name: hover, use: vehicles/hover, at: [-5, 1.3, 0], turn: 155})");
    // Frame lengths, taken in turn; the first row is the pace that the others must keep. The last two are a busy
    // machine's, whose frames come up to half a frame longer or shorter.
    const std::vector<std::vector<double>> rates = {{1.0 / 60},
                                                    {1.0 / 20},
                                                    {1.0 / 30},
                                                    {1.0 / 40},
                                                    {1.0 / 45},
                                                    {1.0 / 50},
                                                    {1.0 / 75},
                                                    {1.0 / 90},
                                                    {1.0 / 120},
                                                    {1.0 / 144},
                                                    {0.6 / 80, 1.4 / 80, 1.1 / 80, 0.9 / 80},
                                                    {0.5 / 20, 1.5 / 20, 1.2 / 20, 0.8 / 20}};
    const auto drive = [this](const std::vector<double>& lengths, double seconds) {
        for (double driven = 0; driven < seconds - 1e-6;)
            for (const double length : lengths) {
                step(1, length);
                driven += length;
            }
    };
    std::vector<float> scraped;
    for (const auto& lengths : rates) {
        SceneObject& skimmer = at("hover");
        vehicle("hover").playerEnter();
        drive(lengths, 1.2);
        DeviceEvents::key(Key::w, true);
        drive(lengths, 1);
        const float start = skimmer.position().z;
        // The speed that she is reported at is per second, whatever the steps: it decides whether she may get off.
        EXPECT_NEAR(vehicle("hover").getMagnitude(), 0.2, 0.04) << &lengths - rates.data();
        drive(lengths, 2);
        DeviceEvents::releaseAll();
        scraped.push_back(skimmer.position().z - start);
        controls().exitVehicle();
        drive(lengths, 8);
        skimmer.setPosition({-5, 1.3f, 0});
    }
    // A frame-long knock had her creep along it at 30 frames a second at twice the pace of 60, and at 20 at three
    // times; a knock that waited for whole steps after the last had her go a third faster at 40 or 75.
    ASSERT_GT(scraped[0], 0.2);
    for (std::size_t rate = 1; rate < scraped.size(); ++rate)
        EXPECT_NEAR(scraped[rate], scraped[0], scraped[0] * 0.03f) << rate;
}

// A bump, a head-on contact shorter than a sixtieth of a second, halves her speed once at any rate: at sixty frames a
// second one frame sees it, and at a higher rate the contacts of the few frames that do are one knock.
TEST_F(VehiclesTest, ABriefBumpSlowsHerAsMuchAtAnyRateAboveSixty)
{
    enter(R"(
  - {name: gate, at: [60, 0, 0], components: {BoxCollider: {size: [1, 10, 20]}}}
  - {name: hover, use: vehicles/hover, at: [-5, 1.3, 0], turn: 180})");
    const std::vector<std::vector<double>> rates = {{1.0 / 60},  {1.0 / 75},  {1.0 / 90},
                                                    {1.0 / 120}, {1.0 / 144}, {0.6 / 80, 1.4 / 80, 1.1 / 80, 0.9 / 80}};
    std::vector<float> after;
    for (const auto& lengths : rates) {
        SceneObject& skimmer = at("hover");
        vehicle("hover").playerEnter();
        run(1.2);
        DeviceEvents::key(Key::w, true);
        // At full speed into the gate, which drops before a sixtieth of a second has passed since she met it.
        double since = -1;
        for (std::size_t frame = 0; since < 1; ++frame) {
            const double length = lengths[frame % lengths.size()];
            if (since >= 0 && since + length > 1.0 / 60 - 1e-6)
                at("gate").setActive(false);
            step(1, length);
            if (since >= 0)
                since += length;
            else if (skimmer.position().x > 58.2f)
                since = 0;
        }
        DeviceEvents::releaseAll();
        after.push_back(vehicle("hover").getMagnitude());
        controls().exitVehicle();
        run(8);
        skimmer.setPosition({-5, 1.3f, 0});
        skimmer.setRotation(Quat::euler(0, 180, 0));
        at("gate").setActive(true);
    }
    // Each frame's contact knocked her anew, and at 75 to 144 she came out of the bump a quarter slower than at 60.
    ASSERT_LT(after[0], 36);
    for (std::size_t rate = 1; rate < after.size(); ++rate)
        EXPECT_NEAR(after[rate], after[0], after[0] * 0.02f) << rate;
}

} // namespace
