/*
 * Keeps one shared counter component that adds to save keys by name. The first instance created
 * becomes manager and later ones remove themselves.
 */
#include "platform/achievements/checkAchievements.h"

#include "foundation/saves/saveManager.h"

static const Registered<checkAchievements> registered;

void checkAchievements::achievement::describe(Type<achievement>& type)
{
    type.field("name", &achievement::name).field("id", &achievement::id).field("pref", &achievement::pref);
}

void checkAchievements::describe(Type<checkAchievements>& type)
{
    // Achievements are reported where they happen, so no scene needs a table of counters.
    type.unplaced(Unplaced::unused);
    type.field("allAchievements", &checkAchievements::allAchievements);
}

void checkAchievements::onCreate()
{
    if (manager)
        destroyComponent();
    else
        manager = *this;
}

void checkAchievements::updateAchievement(std::string_view achievementName, std::string_view pref) const
{
    // The key is the caller's pref, not the one in the table's row. The table serves only to check
    // the name, and a miss is logged after the count has been saved.
    saveManager::SetInt(pref, saveManager::GetInt(pref) + 1);
    if (std::ranges::find(allAchievements, achievementName, &achievement::name) == allAchievements.end())
        Log::error("There is no achievement with the name {}.", achievementName);
}
