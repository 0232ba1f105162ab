/*
 * Keeps a count for each achievement in the local preferences and announces changes through
 * AchievementsManager. The stored count is the only record: completion is worked out from it on
 * each query, and reads and writes share one key builder.
 */
#include "platform/achievements/EditorAchievementsModule.h"

#include "foundation/prefs/LocalPlayerPrefs.h"

static const Registered<localAchievements> registered;

void EditorAchievementsModule::UpdateAchievementProgress(ConsoleUser, const AchievementData& a_Achievement,
                                                         int a_ValueToAdd)
{
    // A completed achievement stops here, so later steps neither touch its count nor announce it
    // again.
    if (HasCompletedAchievement(a_Achievement))
        return;
    Log::info("Updated achievement progress. [Achievement ID: {} | Progress: {}]", a_Achievement.id, a_ValueToAdd);

    // The sum is taken in 64 bits because two ints can overflow one. With a total of 50, a stored
    // 48 plus 5 makes 53 and is kept as 50.
    const std::int64_t sum = std::int64_t{GetAchievementProgress(a_Achievement)} + a_ValueToAdd;
    const int progress = static_cast<int>(std::min<std::int64_t>(sum, a_Achievement.total));
    LocalPlayerPrefs::SetInt(GetPlayerPrefsKeyForAchievement(a_Achievement), progress);
    // Equality is enough, since the cap rules out anything above the total.
    if (progress == a_Achievement.total)
        AchievementsManager::FireAchievementCompletedNotification(&a_Achievement);
    else
        AchievementsManager::FireAchievementUpdatedNotification(&a_Achievement, progress);
}

bool EditorAchievementsModule::HasCompletedAchievement(const AchievementData& a_Achievement) const
{
    return a_Achievement.IsCompleted(GetAchievementProgress(a_Achievement));
}

int EditorAchievementsModule::GetAchievementProgress(const AchievementData& a_Achievement) const
{
    return LocalPlayerPrefs::GetInt(GetPlayerPrefsKeyForAchievement(a_Achievement));
}

std::string EditorAchievementsModule::GetPlayerPrefsKeyForAchievement(const AchievementData& a_Achievement)
{
    // Id 3 is stored under Achievement_3, so a changed id leaves the old count behind.
    return fmt::format("{}{}", ACHIEVEMENTS_PREFIX, a_Achievement.id);
}

void localAchievements::onCreate()
{
    AchievementsManager& manager = *AchievementsManager::Instance();
    // The manager updates each of its modules, so a second copy would add the same step to the
    // same key twice.
    if (!manager.GetModuleOfType<EditorAchievementsModule>())
        manager.RegisterNewModule(std::make_unique<EditorAchievementsModule>());
}
