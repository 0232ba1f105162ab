#include "WeaponsTest.h"

#include "engine/input/DeviceEvents.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "foundation/saves/saveManager.h"
#include "player/targeting/autoTargeting.h"
#include "player/targeting/targetNode.h"
#include "player/targeting/targetingTrigger.h"
#include "ui/options/optionsManager.h"

namespace {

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

// The probe is deepest at its first physics step when the frames are long: at 30 frames a second it already reaches a
// foe far behind the one in the middle of the view, made first. The near one is locked all the same, at any rate, and
// the lock holds though it hides the far one.
TEST_F(WeaponsTest, ASearchLocksTheNearerOfTwoFoesInLineAtAnyFrameRate)
{
    for (const double frames : {30, 60, 144}) {
        SCOPED_TRACE(frames);
        enter(foe("far", "0, 2, 58") + foe("near", "0, 2, 12"));
        targetNode::node->checkForTarget(at("near").position());
        run(0.5, 1 / frames);
        EXPECT_EQ(targetingTrigger::trigger->primaryTarget.get(), &at("near"));
        EXPECT_EQ(Scenes::find<autoTargeting>(Search::all)->isTargeting().get(), &at("near"));
    }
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

// Switched off with a reticle that has lost its image, as the HUD comes apart around it, it says so and goes on.
TEST_F(WeaponsTest, TheAutoAimSwitchedOffWithABrokenReticleWarnsAndGoesOn)
{
    enter();
    autoTargeting& aim = *Scenes::find<autoTargeting>(Search::all);
    aim.reticule = make<Widget>("bare");
    EXPECT_NO_THROW(aim.setEnabled(false));
    EXPECT_EQ(logged("Exception ondisable autoTargeting ["), 1);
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

} // namespace
