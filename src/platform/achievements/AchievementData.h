#pragma once

#include <string>

struct AchievementData {
    int id = 0;
    std::string title;
    // Shown once it is unlocked.
    std::string description;
    std::string descriptionLocked;
    // The progress at which it is complete.
    int total = 0;
    std::string googlePlayGamesId;

    bool IsCompleted(int a_Count) const { return a_Count >= total; }
};
