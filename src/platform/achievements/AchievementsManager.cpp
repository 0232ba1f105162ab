/*
 * Passes achievement progress down to the platform modules and carries their news back to
 * listeners. Progress goes to each registered module, whereas a completion query is answered by
 * the first alone. Modules report back through the two static Fire methods, which write to the log
 * and then raise the matching event, so a listener need not know which module is at work.
 */
#include "platform/achievements/AchievementsManager.h"

#include "platform/achievements/EditorAchievementsModule.h"

void AchievementsManager::UpdateAchievementProgress(ConsoleUser a_ConsoleUser, const AchievementData* a_Achievement,
                                                    int a_ValueToAdd)
{
    if (a_Achievement)
        for (const auto& each : m_ModulesList)
            each->UpdateAchievementProgress(a_ConsoleUser, *a_Achievement, a_ValueToAdd);
}

bool AchievementsManager::HasCompletedAchievement(const AchievementData* a_Achievement) const
{
    // Without an achievement or a module the answer is false, the same as for an achievement still
    // in progress.
    return a_Achievement && firstModule() && firstModule()->HasCompletedAchievement(*a_Achievement);
}

void AchievementsManager::FireAchievementCompletedNotification(const AchievementData* a_Achievement)
{
    if (!a_Achievement)
        return;
    Log::info("ACHIEVEMENTS MANAGER: Just received Achievement Completed notification! "
              "[ Achievement ID: {}, Total Progress: {} ]",
              a_Achievement->id, a_Achievement->total);
    OnAchievementCompleted(*a_Achievement);
}

void AchievementsManager::FireAchievementUpdatedNotification(const AchievementData* a_Achievement, int a_NewProgress)
{
    if (!a_Achievement)
        return;
    Log::info("ACHIEVEMENTS MANAGER: Just received Achievement Updated notification! "
              "[ Achievement ID: {}, Total Progress: {} / {} ]",
              a_Achievement->id, a_NewProgress, a_Achievement->total);
    // Listeners get the count reached so far, not the step that was added.
    OnAchievementProgressed(*a_Achievement, a_NewProgress);
}

std::unique_ptr<IAchievementsModule> AchievementsManager::GetModuleForPlatform(SupportedModulePlatforms a_Platform)
{
    // Platforms other than Editor get null.
    return a_Platform == SupportedModulePlatforms::Editor ? std::make_unique<EditorAchievementsModule>() : nullptr;
}
