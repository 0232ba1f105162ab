#pragma once

#include "platform/achievements/AchievementData.h"
#include "platform/managers/ModularManagerBase.h"
#include "platform/users/IConsoleUser.h"

// A platform's achievement service. It announces progress through the manager's two notifications.
class IAchievementsModule : public IModularModuleBase {
public:
    virtual void UpdateAchievementProgress(ConsoleUser a_ConsoleUser, const AchievementData& a_Achievement,
                                           int a_ValueToAdd) = 0;
    virtual bool HasCompletedAchievement(const AchievementData& a_Achievement) const = 0;
    virtual int GetAchievementProgress(const AchievementData& a_Achievement) const = 0;
};

// Carries achievement progress to every module. A null achievement is ignored.
class AchievementsManager : public ModularManagerBase<AchievementsManager, IAchievementsModule> {
public:
    using OnAchievementCompletedEvent = Event<const AchievementData&>;
    using OnAchievementUpdatedEvent = Event<const AchievementData&, int>;

    static inline OnAchievementCompletedEvent OnAchievementCompleted;
    // With the new progress.
    static inline OnAchievementUpdatedEvent OnAchievementProgressed;

    void UpdateAchievementProgress(ConsoleUser a_ConsoleUser, const AchievementData* a_Achievement, int a_ValueToAdd);
    // Asks the first module only.
    bool HasCompletedAchievement(const AchievementData* a_Achievement) const;

    // For modules.
    static void FireAchievementCompletedNotification(const AchievementData* a_Achievement);
    static void FireAchievementUpdatedNotification(const AchievementData* a_Achievement, int a_NewProgress);

    std::unique_ptr<IAchievementsModule> GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;
};
