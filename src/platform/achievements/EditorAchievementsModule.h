#pragma once

#include "platform/achievements/AchievementsManager.h"

// Keeps achievement progress in the local preference store, whoever the user is.
class EditorAchievementsModule : public IAchievementsModule {
public:
    static constexpr std::string_view ACHIEVEMENTS_PREFIX = "Achievement_";

    void UpdateAchievementProgress(ConsoleUser a_ConsoleUser, const AchievementData& a_Achievement,
                                   int a_ValueToAdd) override;
    bool HasCompletedAchievement(const AchievementData& a_Achievement) const override;
    int GetAchievementProgress(const AchievementData& a_Achievement) const override;

    static std::string GetPlayerPrefsKeyForAchievement(const AchievementData& a_Achievement);
};

// Placed in the first scene of a build that has no achievement service, so that progress is stored all the same.
// The manager outlives a restart and gets the module only once.
class localAchievements : public Component {
private:
    void onCreate() override;
};
