/*
 * Reports achievement progress by function call, by scene trigger and by named counter, then
 * checks what was raised as events, saved as integers or logged. The tests share the signed-in
 * fixture, because progress is booked for a primary user. Most of them put a localAchievements
 * component in the scene before they report anything.
 */
#include "support/SignedInTest.h"

#include "foundation/saves/saveManager.h"
#include "platform/achievements/EditorAchievementsModule.h"
#include "platform/achievements/achievements.h"
#include "platform/achievements/checkAchievements.h"

namespace {

using AchievementsTest = SignedInTest;
using enum achievements::AchievementID;

// The reports are 30, 0, the largest int and 1, towards a total of 50. The first two each raise a
// progress event with the sum so far, 30. The third must be capped without overflowing: it saves
// 50 and raises the completion alone. The last finds the achievement complete and raises nothing.
TEST_F(AchievementsTest, ProgressAddsUpToTheTotalAndCompletesOnce)
{
    make<localAchievements>();
    // A second component must not double the events.
    make<localAchievements>("after a restart");
    std::vector<std::string> events;
    listen(AchievementsManager::OnAchievementProgressed,
           [&](auto&, int progress) { events.push_back(std::to_string(progress)); });
    listen(AchievementsManager::OnAchievementCompleted,
           [&](auto& achievement) { events.push_back(achievement.title); });

    for (const int count : {30, 0, std::numeric_limits<int>::max(), 1})
        achievements::UpdateAchievementStatus(SIDE_SWIPER, count);
    EXPECT_THAT(events, testing::ElementsAre("30", "30", "Side swiper"));
    EXPECT_EQ(saveManager::GetInt("Achievement_3"), 50);
    EXPECT_TRUE(AchievementsManager::Instance()->HasCompletedAchievement(achievements::GetAchievmentData(SIDE_SWIPER)));
}

TEST_F(AchievementsTest, AReportNeedsAKnownIdAndAUser)
{
    make<localAchievements>();
    // The empty braces give the ID zero, which no achievement has.
    achievements::UpdateAchievementStatus({}, 1);
    ConsoleUserManager::Instance()->DoChangePrimaryUser();
    achievements::UpdateAchievementStatus(NOMAD, 2);
    EXPECT_EQ(logged("Cannot find achievement ID: 0"), 1);
    EXPECT_EQ(logged("Cannot update achievement status for [NOMAD] by [2]. Primary user is null!"), 1);
    EXPECT_EQ(logged("Updated achievement progress"), 0);
}

TEST_F(AchievementsTest, ATriggerReportsOnce)
{
    load(R"(
objects:
  - {name: boot, components: {localAchievements: }}
  - {name: stone, components: {achievementTrigger: {triggerType: onDisable, id: GEOLOGIST}}})");
    // Loading the scene must not count as a disable.
    EXPECT_EQ(saveManager::GetInt("Achievement_16"), 0);
    at("stone").setActive(false);
    at("stone").setActive(true);
    // By now the trigger has fired, so neither the reactivation nor the message may raise the
    // saved value above 1.
    at("stone").send("doActivate");
    EXPECT_EQ(saveManager::GetInt("Achievement_16"), 1);
}

TEST_F(AchievementsTest, TheFirstCounterTableStaysAndCountsEvenUnknownNames)
{
    make<checkAchievements>().allAchievements = {{.name = "scans"}};
    const Ref<checkAchievements> second = make<checkAchievements>();
    step();
    // The later table destroys itself, and the Ref turns false once that frame is over.
    EXPECT_FALSE(second);
    checkAchievements::manager->updateAchievement("scans", "counter");
    checkAchievements::manager->updateAchievement("naps", "counter");
    // "naps" is missing from the table and gets logged, yet its counter is still raised: one from
    // each call makes 2.
    EXPECT_EQ(saveManager::GetInt("counter"), 2);
    EXPECT_EQ(logged("There is no achievement with the name"), 1);
}

} // namespace
