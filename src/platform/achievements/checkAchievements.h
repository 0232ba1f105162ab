#pragma once

#include "game.h"
#include "platform/achievements/achievements.h"

// Counts events in save keys, under the names of a table. It reports no progress itself.
class checkAchievements : public Component {
public:
    struct achievement {
        std::string name;
        achievements::AchievementID id = achievements::AchievementID::FINISHER;
        // The save key of its counter.
        std::string pref;

        static void describe(Type<achievement>& type);
    };

    static inline Ref<checkAchievements> manager;

    std::vector<achievement> allAchievements;

    // Counts under `pref` even when the name is unknown.
    void updateAchievement(std::string_view achievementName, std::string_view pref) const;

    static void describe(Type<checkAchievements>& type);

private:
    void onCreate() override;
};
