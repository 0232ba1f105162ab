/*
 * Covers weapons picked up from the scene: a club swung by one press and a shield worn down by
 * hits. The club is judged by what its foe heard, the shield by the log and by its own
 * disappearance.
 */
#include "WeaponsTest.h"

#include "player/temporary/temporaryWeapon.h"

namespace {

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
    // The button was down for a single frame, and these 2 s are far longer than the 0.3 s swing,
    // so a swing that did not end could strike again and spoil the count of one.
    run(2);
    EXPECT_EQ(std::ranges::count(heardBy("foe"), "hit 3"), 1);

    playerControls::player->send("gotHit", 100.f);
    EXPECT_FALSE(weapons().usingTempWeapon);
    EXPECT_TRUE(weapons().holstered);
}

TEST_F(WeaponsTest, AShieldBreaksOnceAtItsLastUse)
{
    // A shield with 0 uses breaks at a hit too, not on being taken up: its line must be logged
    // after breaks is counted.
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
