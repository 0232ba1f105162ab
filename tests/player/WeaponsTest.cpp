/*
 * Follows the player's weapons from the levels and counts in the save to the words that a struck
 * target records. Typically a test enters a scene written as text, sets the save, and then presses
 * the button or spawns a projectile itself. It lets some game time run and checks the ammunition,
 * the weapon in hand or the list from heardBy. Levels are saved before the shot that they are to
 * change.
 */
#include "WeaponsTest.h"

#include "engine/animation/Animator.h"
#include "engine/input/DeviceEvents.h"
#include "foundation/saves/saveManager.h"
#include "player/gadgets/platformGun.h"
#include "player/projectiles/bulletManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WeaponsTest, UpgradesGiveTheirStats)
{
    // The keys that begin with pistol show up below in the laser's entry of the weapon table.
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
    // The bomb has not been taken in this scene, so its empty store must add nothing to the price.
    saveManager::SetInt("bombQuantity", 0);
    EXPECT_EQ(weapons().getRefillCost(), 4);

    weapons().saveCheckpointAmmo();
    saveManager::SetInt("laserQuantity", 0);
    // These 12 s serve two checks: the laser refills from 0 to its refillLimit, and the idle time
    // of 10 s set above runs out, so that the gun is put away.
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

// A save without a weapon's checkpoint copy keeps the count it holds for that weapon; a copy of 0 still empties it.
TEST_F(WeaponsTest, ACheckpointWithoutACopyOfTheAmmunitionKeepsTheCount)
{
    enter();
    saveManager::SetInt("laserQuantity", 40);
    saveManager::DeleteKey("laserQuantityCheckpoint");
    saveManager::SetInt("bombQuantity", 2);
    saveManager::SetInt("bombQuantityCheckpoint", 0);
    weapons().loadCheckpointAmmo();
    EXPECT_EQ(std::pair(weapons().getWeaponQuantity(laser), weapons().getWeaponQuantity(bomb)), std::pair(40, 0));
    // The save is read directly as well, so that the kept count is known to be stored and not just
    // reported.
    EXPECT_EQ(saveManager::GetInt("laserQuantity"), 40);
}

TEST_F(WeaponsTest, TheLastBombIsThrownWhileTheNextWeaponComesUp)
{
    enter();
    take(bomb);
    saveManager::SetInt("bombQuantity", 1);
    weapons().mobileButtonDown();
    // Long enough for both the throw and the change of weapon that the empty store brings on, yet
    // the thrown bomb must still exist. The laser's count of 50 shows that the single press fired
    // nothing from the new weapon.
    run(1.2);
    EXPECT_TRUE(Scenes::find("bomb(Clone)"));
    EXPECT_EQ(weapons().curWeapon, laser);
    EXPECT_EQ(std::pair(weapons().getWeaponQuantity(bomb), weapons().getWeaponQuantity(laser)), std::pair(0, 50));
}

// A second switch that starts while the first is raising the gun: the first's end must not stop the rig half way down.
TEST_F(WeaponsTest, ASwitchBegunDuringAnotherStillEndsWithTheGunUp)
{
    enter();
    take(bomb);
    const SceneObject& guns = *weapons().animator->object().find("guns");
    weapons().refreshCurrentWeapon();
    // The first switch is still under way after 0.6 s, so the next call overlaps it; a longer wait
    // would test two separate switches.
    run(0.6);
    weapons().cycleLastWeapon();
    run(2);
    EXPECT_FALSE(weapons().holstered);
    // The rig's raised pose is its local origin, so any length left over means that it stopped on
    // the way.
    EXPECT_LT(guns.localPosition().length(), 0.001f);
}

// The beacon's gun is redrawn when its beacon goes, but not over a switch away from it that is under way.
TEST_F(WeaponsTest, ABeaconGoneDuringASwitchAwayLeavesTheNewWeaponInHand)
{
    enter();
    take(beacon);
    weapons().mobileButtonDown();
    run(1.5);
    ASSERT_TRUE(playerWeapons::beacon);
    weapons().pressedWeaponNum(laser);
    // Short enough that the beacon goes while the switch to the laser is still running.
    run(0.2);
    playerWeapons::beacon->destroy();
    run(2);
    EXPECT_EQ(weapons().curWeapon, laser);
}

TEST_F(WeaponsTest, ABoltArrivesOnTimeAndTellsItsTargetInOrder)
{
    enter(foe("foe", "0, 2, 50") + foe("friend", "5, 2, 50", "Player") + foe("prey", "9, 2, 50"));
    saveManager::SetInt("trinketBone", 2);
    const auto fireAt = [](std::string_view target) {
        // The bolt starts with its target's own x and y at z 0, so each one flies straight ahead
        // for exactly 50.
        const Ref<bulletManager> bolt = spawn("shots/laser", at(target).position().withZ(0)).get<bulletManager>();
        bolt->setDestination(at(target).position(), at(target));
        return bolt;
    };
    fireAt("foe");
    fireAt("friend");
    const Ref<bulletManager> companions = fireAt("prey");
    companions->vezezidBullet = true;
    companions->ignorePlayer = false;

    // The two waits bracket the arrival: nothing by 0.45 s, a hit by 0.55 s. Over a distance of 50
    // that holds the bolt's speed between about 91 and 111 a second.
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
    // The bomb falls from a height of 3 onto the struck foe. With the radius upgrade its blast
    // must take in a body centred 8.5 to the side and miss one centred 9.5 away, so moving either
    // foe changes what is tested.
    enter(foe("struck", "0, 1, 30") + foe("near", "8.5, 1, 30", "Explodable") + foe("far", "-9.5, 1, 30"));
    saveManager::SetInt("bombDamage", 2);
    saveManager::SetInt("bombRadius", 2);
    spawn("shots/bomb", {0, 3, 30});
    run(1);
    // The full list is compared, so a second blast from the explosion, with the 7 that the upgrade
    // gives the near foe, would fail here.
    EXPECT_THAT(heardBy("struck"), ElementsAre("blast 5", "alerted", "aggro"));
    EXPECT_THAT(heardBy("near"), ElementsAre("blast 7", "alerted", "aggro"));
    EXPECT_THAT(heardBy("far"), IsEmpty());
}

// A body whose fuse may not run only blinks, until something sets it off.
TEST_F(WeaponsTest, AStoppedFuseNeverSetsTheBodyOff)
{
    for (const bool canFuse : {true, false}) {
        enter(foe("foe", "2, 1, 10") +
              fmt::format(
                  "  - {{name: fused, at: [0, 1, 10], components: {{SphereCollider: {{radius: 0.2}}, RigidBody: , "
                  "bombProjectile: {{fuseTime: 1, changeColors: false, explodeColliderSize: 3, canFuse: {}}}}}}}\n",
                  canFuse));
        // Three times the fuse's length, so that the body that may not fuse has had ample time to
        // go off wrongly.
        run(3);
        EXPECT_EQ(heardBy("foe").empty(), !canFuse) << canFuse;
        EXPECT_EQ(static_cast<bool>(Scenes::find("fused")), !canFuse) << canFuse;
    }
}

TEST_F(WeaponsTest, AMissileHomesOnlyWithItsUpgrade)
{
    enter(foe("aside", "9, 4, 45"));
    take(missile);
    // The scene is entered once and the foe's list grows over both shots, so the order matters: 0
    // blasts after the plain missile, then 1 after the homing one.
    for (const int homing : {0, 1}) {
        saveManager::SetInt("missileHoming", homing);
        weapons().mobileButtonDown();
        weapons().mobileButtonUp();
        // The first missile must be gone before the upgrade is saved, or it could home too and be
        // counted with the second.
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
    // Five spots 0.7 apart, at 20, 20.7, 21.4, 22.1 and 22.8, divide one frame's flight of 3.5
    // evenly. Each is 0.8 thick, so a check made only where the missile stands at each frame would
    // miss most of them.
    for (int part = 0; part < 5; ++part)
        foes += fmt::format(
            "  - {{name: spot{}, tag: Enemy, at: [{}, 1.7, {}], components: {{SphereCollider: {{radius: 0.4, "
            "trigger: true}}, victim: }}}}\n",
            part, 0, 20 + 0.7 * part);
    enter(foes);
    take(missile);
    for (int part = 0; part < 5; ++part) {
        // Only one spot is active at a time, as they share one line and a nearer one would take
        // the missile meant for another.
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
    // The spot's edge lies 0.85 - 0.4 = 0.45 from the line x = 0 along which the missile flies,
    // which makes the contact a graze.
    enter("  - {name: spot, tag: Enemy, at: [0.85, 1.7, 20], components: {SphereCollider: {radius: 0.4, trigger: "
          "true}}}");
    for (const double frame : {1.0 / 60, 1.0 / 12}) {
        for (int part = 0; part < 5; ++part) {
            // Moves the start back by fifths of a frame's flight. At 1/12 s the starts run from 10
            // to about 7.87 in steps of 0.53, at 1/60 s in steps of 0.11.
            const float start = 10 - 32 * static_cast<float>(frame) * static_cast<float>(part) / 5;
            SceneObject& shot = spawn("bosses/drone/missile", {0, 1.7f, start});
            shot.get<bulletManager>()->setDestination({0, 1.7f, 100}, nullptr);
            // The missile may be destroyed during the loop; the Ref then tests false, while the
            // plain reference must no longer be used.
            const Ref<SceneObject> flying = shot;
            for (int frames = 0; frames < 60 && flying && flying->position().z < 30; ++frames)
                step(1, frame);
            // A missile that struck is gone or still short of 22, just behind the spot at 20. One
            // that missed flies on until the loop stops it at 30, and fails.
            EXPECT_TRUE(!flying || flying->position().z < 22) << "1/" << 1 / frame << " s, part " << part;
            run(6);
        }
    }
}

TEST_F(WeaponsTest, UpgradesWidenAMissilesBlastAndAPlatform)
{
    enter(foe("struck", "0, 1.7, 30") + foe("aside", "6, 1.7, 29"));
    take(missile);
    // Only the widest blast may reach the foe standing 6 to the side of the one struck. Its list
    // is kept between the shots, so level / 5 gives the expected totals, 0 and then 1.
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

} // namespace

TEST_F(WeaponsTest, ShotsAndActionsPassThroughVolumesThatDoNotAnswerThem)
{
    // Invisible volumes in the line of fire: the scanner's round a plant, and a plain one round a checkpoint.
    enter("  - {name: plant, use: scanning/scannable, at: [0, -2, 6], with: {radius: 4, height: 3}}\n"
          "  - {name: zone, at: [0, 1, 12], components: {BoxCollider: {size: [6, 6, 1], trigger: true}}}\n"
          "  - {name: spot, at: [1.5, 1, 20], layer: Clip120, components: {SphereCollider: {radius: 1, trigger: true}, "
          "victim: }}\n" +
          foe("foe", "-1.5, 1, 30") + foe("button", "0, 0, 0", "Untagged"));
    // Placed by the camera's own direction, 16 ahead, so that the look ray meets the button only
    // after crossing the volumes in front of it.
    at("button").setPosition(weapons().cam->position() + weapons().cam->forward() * 16);
    DeviceEvents::key(Key::e, true);
    step();
    DeviceEvents::key(Key::e, false);
    EXPECT_THAT(heardBy("button"), ElementsAre("used"));

    take(laser);
    // Fires without the button: the target is set, a few frames pass, and the shot is made
    // directly. The 0.6 s after it cover the flight to the foe at 30.
    const auto fireAt = [this](std::string_view target) {
        weapons().setAutoTarget(at(target));
        run(0.05);
        weapons().shootBullet(laser);
        run(0.6);
    };
    EXPECT_TRUE(weapons().checkObjectVisibility(at("foe")));
    fireAt("foe");
    // The spot is a trigger volume like the zone, but it carries a victim that answers hits, so
    // the shot must count here instead of passing through.
    fireAt("spot");
    EXPECT_THAT(heardBy("foe"), Contains("hit 1"));
    EXPECT_THAT(heardBy("spot"), Contains("hit 1"));
}
