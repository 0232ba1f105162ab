#include "economy/scanning/playerScanner.h"
#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/gadgets/grapplingHook.h"
#include "player/gadgets/platformGun.h"
#include "player/projectiles/bulletManager.h"
#include "player/targeting/targetingTrigger.h"
#include "player/temporary/temporaryWeapon.h"
#include "player/weapons/playerWeapons.h"
#include "support/SignedInTest.h"
#include "ui/options/optionsManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the damage messages that its object gets.
class victim : public Component {
public:
    std::vector<std::string> heard;

    static void describe(Type<victim>& type)
    {
        type.message("gotHit", &victim::gotHit)
            .message("explosionHit", &victim::explosionHit)
            .message("checkForHurtAggro", &victim::aggro)
            .message("ignoreStun", &victim::ignoreStun)
            .message("alerted", &victim::alerted)
            .message("doRaycastEvent", &victim::used);
    }

private:
    void gotHit(float amount) { heard.push_back(fmt::format("hit {:.3g}", amount)); }
    void explosionHit(float amount) { heard.push_back(fmt::format("blast {:.3g}", amount)); }
    void aggro() { heard.push_back("aggro"); }
    void ignoreStun() { heard.push_back("ignoreStun"); }
    void alerted() { heard.push_back("alerted"); }
    void used(float) { heard.push_back("used"); }
};

const Registered<victim> registered;

enum Slot { laser, scanner, bomb, missile, beacon, chargeBeam, hook, rifle, platform };

// The shipped player at the origin of a floor, facing +z.
class WeaponsTest : public SignedInTest {
protected:
    WeaponsTest() { instantiate(*Template::named("player/Player")).keepAcrossLoads(); }

    void enter(const std::string& objects = "")
    {
        load("objects:\n"
             "  - {use: player/start}\n"
             "  - {name: floor, tag: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}\n" +
             objects);
        run(1.2);
        // The player's own noise would alert every victim.
        playerControls::player->find("noise")->setActive(false);
    }

    static std::string foe(std::string_view name, std::string_view place, std::string_view tag = "Enemy")
    {
        return fmt::format(
            "  - {{name: {}, tag: {}, at: [{}], components: {{SphereCollider: {{radius: 1}}, victim: }}}}\n", name, tag,
            place);
    }

    void take(Slot slot)
    {
        weapons().gotNewWeapon(weapons().weapons[slot].playerPref);
        run(1.2);
    }

    static playerWeapons& weapons() { return *playerWeapons::manager(); }
    static std::vector<std::string>& heardBy(std::string_view name) { return at(name).get<victim>()->heard; }
    static SceneObject& spawn(std::string_view name, Vec3 place) { return instantiate(*Template::named(name), place); }
};

using Triangle = std::array<Vec2, 3>;

// The triangles of the gun and of the hand that holds it, as they lie on the screen.
std::vector<Triangle> gunOnScreen()
{
    const Camera& camera = *playerControls::player->find("head/Main Camera/gunCamera")->get<Camera>();
    std::vector<Triangle> triangles;
    for (const Ref<MeshRenderer>& part :
         playerControls::player->find("head/Main Camera/weaponMount")->getAllBelow<MeshRenderer>()) {
        if (!part->isEnabled() || !part->mesh())
            continue;
        const Mesh& mesh = *part->mesh();
        const auto onScreen = [&](std::uint32_t index) {
            return camera.worldToScreen(part->object().pointToWorld(mesh.vertices[index].position)).xy();
        };
        for (const Mesh::Surface& surface : mesh.surfaces)
            for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
                triangles.push_back(
                    {onScreen(surface.indices[i]), onScreen(surface.indices[i + 1]), onScreen(surface.indices[i + 2])});
    }
    return triangles;
}

// By separating axes: those of the rectangle, then the normal of each of the triangle's sides.
bool overlap(const Triangle& triangle, Rect rect)
{
    const auto apart = [&](Vec2 axis) {
        const auto span = [&](std::initializer_list<Vec2> points) {
            std::pair range{infinity, -infinity};
            for (const Vec2 point : points)
                range = {std::min(range.first, dot(point, axis)), std::max(range.second, dot(point, axis))};
            return range;
        };
        const auto [low, high] = span({triangle[0], triangle[1], triangle[2]});
        const auto [from, to] = span({rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}});
        return high <= from || to <= low;
    };
    if (apart({1, 0}) || apart({0, 1}))
        return false;
    for (int side = 0; side < 3; ++side) {
        const Vec2 along = triangle[(side + 1) % 3] - triangle[side];
        if (apart({-along.y, along.x}))
            return false;
    }
    return true;
}

// The longest result that a scan gives reads whole, on one line, on the screen and on its plate, and no part of the
// gun or of the hand comes over the plate, whatever the screen's shape: while she walks, and while the gun lags behind
// a jump, down as she rises and up, as far as it goes, as she falls from it onto lower ground.
TEST_F(WeaponsTest, TheScannersLongestResultStandsClearOfTheGun)
{
    enter();
    take(scanner);
    Text& result = *playerControls::player->get<playerScanner>()->scanText;
    // Two letters longer than the longest that a name can make, and in broad ones.
    result.text = "ALREADY OWN WEATHERED SHRAAWOOMBLOOTH.";
    const Widget& plate = *result.object().parent()->get<Widget>();
    const SceneObject& hand = *playerControls::player->find("head/Main Camera/weaponMount/hand");
    const float rest = hand.localPosition().y;
    const Vec3 start = playerControls::player->position();
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}, {1280, 1024}, {800, 600}}) {
        Screen::resize(width, height);
        playerControls::player->setPosition(start);
        DeviceEvents::key(Key::w, true);
        float highest = rest;
        for (int frame = 0; frame < 200; ++frame) {
            DeviceEvents::key(Key::space, frame == 60);
            if (frame == 75)
                playerControls::player->translate({0, 6, 0});
            step();
            highest = std::max(highest, hand.localPosition().y);
            const Rect back = plate.screenRect();
            const Rect line = result.object().get<Widget>()->screenRect();
            ASSERT_TRUE(back.min.x >= 0 && back.max.x <= width && back.min.y >= 0 && back.max.y <= height) << width;
            ASSERT_TRUE(line.min.x >= back.min.x && line.max.x <= back.max.x && result.lineStarts().size() == 1);
            const std::vector<Triangle> gun = gunOnScreen();
            ASSERT_FALSE(std::ranges::any_of(gun, [&](const Triangle& part) { return overlap(part, back); }))
                << width << "x" << height << " frame " << frame;
        }
        EXPECT_NEAR(highest - rest, 0.03f, 0.002f) << width;
        DeviceEvents::releaseAll();
        run(1);
    }
}

TEST_F(WeaponsTest, UpgradesGiveTheirStats)
{
    for (const auto& [key, level] : {std::pair{"pistolFireRate", 4},
                                     {"pistolAccuracy", 2},
                                     {"rifleDamage", 5},
                                     {"missileCapacity", 3},
                                     {"chargeCapacity", 1},
                                     {"grapplingDistance", 3},
                                     {"longDistanceTargeting", 1}})
        saveManager::SetInt(key, level);
    playerControls::player->broadcast("updateUpgrade");
    weapons().updateWeaponStats(countOf(weapons().weapons));

    const auto& all = weapons().weapons;
    EXPECT_FLOAT_EQ(all[laser].curFirerate, all[laser].fireRate - 0.2f);
    EXPECT_FLOAT_EQ(all[laser].curAccuracy, 2);
    EXPECT_FLOAT_EQ(all[laser].curDistance, 150);
    EXPECT_FLOAT_EQ(all[rifle].curDamage, 1.5f);
    EXPECT_EQ(all[missile].curCapacity, 16);
    EXPECT_EQ(all[chargeBeam].curCapacity, 12);
    EXPECT_EQ(std::pair(all[hook].shotDistance, all[hook].curDistance), std::pair(80.f, 110.f));
}

TEST_F(WeaponsTest, AmmunitionIsPricedForOwnedWeaponsAndComesBackAtACheckpoint)
{
    enter();
    weapons().weapons[laser].ammoCost = 0.3f;
    weapons().idleHolsterTime = 10;
    saveManager::SetInt("laserQuantity", 40);
    saveManager::SetInt("bombQuantity", 0);
    EXPECT_EQ(weapons().getRefillCost(), 4);

    weapons().saveCheckpointAmmo();
    saveManager::SetInt("laserQuantity", 0);
    run(12);
    EXPECT_EQ(weapons().getWeaponQuantity(laser), weapons().weapons[laser].refillLimit);
    weapons().loadCheckpointAmmo();
    EXPECT_EQ(weapons().getWeaponQuantity(laser), 40);

    // By now it has been put away, and a press only draws it.
    ASSERT_TRUE(weapons().holstered);
    weapons().mobileButtonDown();
    EXPECT_FALSE(weapons().holstered);
    EXPECT_EQ(weapons().getWeaponQuantity(laser), 40);
}

TEST_F(WeaponsTest, TheLastBombIsThrownWhileTheNextWeaponComesUp)
{
    enter();
    take(bomb);
    saveManager::SetInt("bombQuantity", 1);
    weapons().mobileButtonDown();
    run(1.2);
    EXPECT_TRUE(Scenes::find("bomb(Clone)"));
    EXPECT_EQ(weapons().curWeapon, laser);
    EXPECT_EQ(std::pair(weapons().getWeaponQuantity(bomb), weapons().getWeaponQuantity(laser)), std::pair(0, 50));
}

TEST_F(WeaponsTest, ABoltArrivesOnTimeAndTellsItsTargetInOrder)
{
    enter(foe("foe", "0, 2, 50") + foe("friend", "5, 2, 50", "Player") + foe("prey", "9, 2, 50"));
    saveManager::SetInt("trinketBone", 2);
    const auto fireAt = [](std::string_view target) {
        const Ref<bulletManager> bolt = spawn("shots/laser", at(target).position().withZ(0)).get<bulletManager>();
        bolt->setDestination(at(target).position(), at(target));
        return bolt;
    };
    fireAt("foe");
    fireAt("friend");
    const Ref<bulletManager> companions = fireAt("prey");
    companions->vezezidBullet = true;
    companions->ignorePlayer = false;

    run(0.45);
    EXPECT_THAT(heardBy("foe"), IsEmpty());
    run(0.1);
    EXPECT_THAT(heardBy("foe"), ElementsAre("aggro", "hit 1", "alerted"));
    EXPECT_THAT(heardBy("prey"), ElementsAre("aggro", "ignoreStun", "hit 0.55"));
    EXPECT_THAT(heardBy("friend"), IsEmpty());
    EXPECT_FALSE(companions);
}

TEST_F(WeaponsTest, ABombHurtsWhatItStrikesOnceAndTheRestWithItsUpgrades)
{
    enter(foe("struck", "0, 1, 30") + foe("near", "8.5, 1, 30", "Explodable") + foe("far", "-9.5, 1, 30"));
    saveManager::SetInt("bombDamage", 2);
    saveManager::SetInt("bombRadius", 2);
    spawn("shots/bomb", {0, 3, 30});
    run(1);
    EXPECT_THAT(heardBy("struck"), ElementsAre("blast 5", "alerted", "aggro"));
    EXPECT_THAT(heardBy("near"), ElementsAre("blast 7", "alerted", "aggro"));
    EXPECT_THAT(heardBy("far"), IsEmpty());
}

TEST_F(WeaponsTest, AMissileHomesOnlyWithItsUpgrade)
{
    enter(foe("aside", "9, 4, 45"));
    take(missile);
    for (const int homing : {0, 1}) {
        saveManager::SetInt("missileHoming", homing);
        weapons().mobileButtonDown();
        weapons().mobileButtonUp();
        run(6);
        EXPECT_EQ(std::ranges::count(heardBy("aside"), "blast 5"), homing);
        EXPECT_FALSE(Scenes::find("missile(Clone)"));
    }
}

// At 12 frames a second a missile flies 3.5 between two frames; each spot stands a little further on, so that the
// frames fall at every part of the crossing.
TEST_F(WeaponsTest, AMissileStrikesASoftSpotThinnerThanAFramesFlight)
{
    std::string foes;
    for (int part = 0; part < 5; ++part)
        foes += fmt::format(
            "  - {{name: spot{}, tag: Enemy, at: [{}, 1.7, {}], components: {{SphereCollider: {{radius: 0.4, "
            "trigger: true}}, victim: }}}}\n",
            part, 0, 20 + 0.7 * part);
    enter(foes);
    take(missile);
    for (int part = 0; part < 5; ++part) {
        for (int other = 0; other < 5; ++other)
            at(fmt::format("spot{}", other)).setActive(other == part);
        weapons().mobileButtonDown();
        weapons().mobileButtonUp();
        run(3, 1.0 / 12);
        EXPECT_THAT(heardBy(fmt::format("spot{}", part)), Contains("blast 5")) << part;
    }
}

// The drone's missile enters volumes with a sphere wider than its controller. A spot that only that sphere grazes is
// struck as often at a low frame rate as at a high one, wherever the frames fall.
TEST_F(WeaponsTest, AMissileGrazesASoftSpotAtAnyFrameRate)
{
    enter("  - {name: spot, tag: Enemy, at: [0.85, 1.7, 20], components: {SphereCollider: {radius: 0.4, trigger: "
          "true}}}");
    for (const double frame : {1.0 / 60, 1.0 / 12}) {
        for (int part = 0; part < 5; ++part) {
            const float start = 10 - 32 * static_cast<float>(frame) * static_cast<float>(part) / 5;
            SceneObject& shot = spawn("bosses/drone/missile", {0, 1.7f, start});
            shot.get<bulletManager>()->setDestination({0, 1.7f, 100}, nullptr);
            const Ref<SceneObject> flying = shot;
            for (int frames = 0; frames < 60 && flying && flying->position().z < 30; ++frames)
                step(1, frame);
            EXPECT_TRUE(!flying || flying->position().z < 22) << "1/" << 1 / frame << " s, part " << part;
            run(6);
        }
    }
}

TEST_F(WeaponsTest, UpgradesWidenAMissilesBlastAndAPlatform)
{
    enter(foe("struck", "0, 1.7, 30") + foe("aside", "6, 1.7, 29"));
    take(missile);
    for (const int level : {0, 5}) {
        saveManager::SetInt("missileRadius", level);
        weapons().mobileButtonDown();
        weapons().mobileButtonUp();
        run(3);
        EXPECT_EQ(std::ranges::count(heardBy("aside"), "blast 5"), level / 5);
    }

    saveManager::SetInt("platformSize", 4);
    take(platform);
    weapons().mobileButtonDown();
    run(1);
    EXPECT_FLOAT_EQ(Scenes::find<holoPlatform>()->object().root().localScale().x, 0.9f);
}

TEST_F(WeaponsTest, WithTheOptionALockFiresUntilItsTargetDies)
{
    enter(foe("foe", "3, 2, 20"));
    optionsManager::targetValue = 1;
    targetingTrigger::trigger->setTapTarget(at("foe"));
    run(1.1);
    playerControls::player->broadcast("killedEnemy", at("foe"));
    run(2);
    EXPECT_EQ(std::ranges::count(heardBy("foe"), "hit 1"), 3);
}

// A gun's wreck stays where it stood, in sight; the lock on it ends with the gun all the same, or the lock's fire
// would empty the magazine into the wreck.
TEST_F(WeaponsTest, WithTheOptionALockOnAGunEndsWhenTheGunIsDestroyed)
{
    enter("  - {name: gun, use: creatures/turret, at: [3, 1, 20]}\n");
    optionsManager::targetValue = 1;
    saveManager::SetInt("laserQuantity", 100);
    targetingTrigger::trigger->setTapTarget(at("gun"));
    weapons().mobileButtonDown();
    weapons().mobileButtonUp();
    run(0.6);
    ASSERT_TRUE(weapons().shooting);
    at("gun").send("gotHit", 99.f);
    run(0.2);
    const int rounds = weapons().getWeaponQuantity(laser);
    run(2);
    EXPECT_FALSE(targetingTrigger::trigger->primaryTarget);
    EXPECT_FALSE(weapons().shooting);
    EXPECT_EQ(weapons().getWeaponQuantity(laser), rounds);
}

// A release during the lock is ignored, so only the end of the lock ends the fire; a target that goes away without
// dying ends it too: removed, only hidden, or left behind in the scene before.
TEST_F(WeaponsTest, WithTheOptionALockWhoseTargetGoesStopsFiring)
{
    for (const std::string_view way : {"removed", "hidden", "left behind"}) {
        SCOPED_TRACE(way);
        enter(foe("foe", "3, 2, 20"));
        optionsManager::targetValue = 1;
        saveManager::SetInt("laserQuantity", 100);
        targetingTrigger::trigger->setTapTarget(at("foe"));
        weapons().mobileButtonDown();
        weapons().mobileButtonUp();
        run(0.6);
        ASSERT_TRUE(weapons().shooting);
        if (way == "removed")
            at("foe").destroy();
        else if (way == "hidden")
            at("foe").setActive(false);
        else
            enter();
        run(0.2);
        const int rounds = weapons().getWeaponQuantity(laser);
        run(2);
        EXPECT_FALSE(weapons().shooting);
        EXPECT_EQ(weapons().getWeaponQuantity(laser), rounds);
        EXPECT_FALSE(targetingTrigger::trigger->primaryTarget);
    }
}

// The lock's own fire ends with it, but a fire button still held goes on firing: held all through the lock, or
// pressed a frame before it ended, too soon after the lock's last shot to fire.
TEST_F(WeaponsTest, WithTheOptionAFireButtonHeldThroughTheEndOfALockGoesOnFiring)
{
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "held all through" : "pressed just before the end");
        enter(foe("foe", "3, 2, 20"));
        optionsManager::targetValue = 1;
        saveManager::SetInt("laserQuantity", 100);
        targetingTrigger::trigger->setTapTarget(at("foe"));
        if (early)
            DeviceEvents::mouseButton(MouseButton::left, true);
        run(1.1);
        if (!early) {
            DeviceEvents::mouseButton(MouseButton::left, true);
            run(1.0 / 60);
        }
        playerControls::player->broadcast("killedEnemy", at("foe"));
        const int rounds = weapons().getWeaponQuantity(laser);
        run(2);
        EXPECT_LE(weapons().getWeaponQuantity(laser), rounds - 3);
        DeviceEvents::releaseAll();
        run(0.2);
        EXPECT_FALSE(weapons().shooting);
    }
}

TEST_F(WeaponsTest, TheHoloscopeZoomsOnlyAfterHalfASecondOfOneHold)
{
    enter();
    saveManager::SetInt("trinketHoloscope", 1);
    const float& view = weapons().cam->get<Camera>()->fieldOfView;
    for (int hold = 0; hold < 3; ++hold) {
        weapons().mobileButtonDown();
        run(0.3);
        weapons().mobileButtonUp();
        step();
    }
    EXPECT_NEAR(view, 50, 0.01f);

    weapons().mobileButtonDown();
    run(0.8);
    EXPECT_LT(view, 48);
    weapons().mobileButtonUp();
    run(2);
    EXPECT_NEAR(view, 50, 0.1f);
}

TEST_F(WeaponsTest, TheRopeReachesTheHookAndASwitchEndsThePull)
{
    enter(foe("anchor", "0, 2, 45", "GrapplePoint"));
    take(hook);
    SceneObject& gun = *weapons().weapons[hook].gun;
    weapons().mobileButtonDown();
    run(0.85);
    EXPECT_LT(distance(gun.get<LineRenderer>()->points().back(), at("anchor").position()), 0.01f);

    run(0.3);
    ASSERT_FALSE(playerControls::ofPlayer().usingGravity);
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
    at("anchor").destroy();
    // Still in flight: the bite comes after 0.75 s.
    run(0.5);
    EXPECT_GT(distance(flying->position(), anchor), 30);
}

TEST_F(WeaponsTest, ABeaconThatCannotCallThePodGoesAway)
{
    enter("  - {name: roof, tag: Wall, at: [20, 9, 0], components: {BoxCollider: {size: 4}}}\n");
    const Ref<SceneObject> sheltered = spawn("shots/beacon", {20, 1, 0});
    const Ref<SceneObject> stuck = spawn("shots/beacon", {-20, 5, 0});
    stuck->get<RigidBody>()->setKinematic(true);
    run(5.5);
    EXPECT_FALSE(sheltered);
    run(13);
    EXPECT_TRUE(stuck);
    run(1.5);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(logged("Succeeding"), 0);
}

TEST_F(WeaponsTest, AClubWithoutAnAnimatorEndsItsSwingAndTheDeadDrawNoGun)
{
    enter(foe("foe", "0, 2, 3") +
          "  - {name: club, use: temporary/club, at: [1, 1, 0], override: {reach: {scale: 1}},\n"
          "     components: {Animator: remove, temporaryWeapon: {animator: ~, attackTime: 0.3}}}\n");
    at("club").get<temporaryWeapon>()->attachToPlayer();
    run(1);
    weapons().mobileButtonDown();
    step();
    weapons().mobileButtonUp();
    run(2);
    EXPECT_EQ(std::ranges::count(heardBy("foe"), "hit 3"), 1);

    playerControls::player->send("gotHit", 100.f);
    EXPECT_FALSE(weapons().usingTempWeapon);
    EXPECT_TRUE(weapons().holstered);
}

TEST_F(WeaponsTest, AShieldBreaksOnceAtItsLastUse)
{
    for (const auto& [uses, hits] : {std::pair{2, 2}, {1, 1}, {0, 1}}) {
        enter("  - {name: shield, use: temporary/shield, at: [1, 1, 0]}\n");
        const Ref<temporaryWeapon> shield = at("shield").get<temporaryWeapon>();
        shield->health = uses;
        shield->attachToPlayer();
        run(0.5);
        const int breaks = logged("DO DESTROY CALLED ON WEAPON");
        // More hits land in the frame in which it breaks.
        for (int hit = 0; hit < hits + 2; ++hit)
            shield->object().send("gotHit", 1.f);
        step();
        EXPECT_FALSE(shield) << uses;
        EXPECT_FALSE(weapons().usingTempWeapon) << uses;
        EXPECT_EQ(logged("DO DESTROY CALLED ON WEAPON") - breaks, 1) << uses;
    }
}

} // namespace

TEST_F(WeaponsTest, ShotsAndActionsPassThroughVolumesThatDoNotAnswerThem)
{
    // Invisible volumes in the line of fire: the scanner's round a plant, and a plain one round a checkpoint.
    enter("  - {name: plant, use: scanning/scannable, at: [0, -2, 6], with: {radius: 4, height: 3}}\n"
          "  - {name: zone, at: [0, 1, 12], components: {BoxCollider: {size: [6, 6, 1], trigger: true}}}\n"
          "  - {name: spot, at: [1.5, 1, 20], layer: Clip120, components: {SphereCollider: {radius: 1, trigger: true}, "
          "victim: }}\n" +
          foe("foe", "-1.5, 1, 30") + foe("button", "0, 0, 0", "Untagged"));
    at("button").setPosition(weapons().cam->position() + weapons().cam->forward() * 16);
    DeviceEvents::key(Key::e, true);
    step();
    DeviceEvents::key(Key::e, false);
    EXPECT_THAT(heardBy("button"), ElementsAre("used"));

    take(laser);
    const auto fireAt = [this](std::string_view target) {
        weapons().setAutoTarget(at(target));
        run(0.05);
        weapons().shootBullet(laser);
        run(0.6);
    };
    EXPECT_TRUE(weapons().checkObjectVisibility(at("foe")));
    fireAt("foe");
    fireAt("spot");
    EXPECT_THAT(heardBy("foe"), Contains("hit 1"));
    EXPECT_THAT(heardBy("spot"), Contains("hit 1"));
}
