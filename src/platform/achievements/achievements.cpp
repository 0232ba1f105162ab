/*
 * Holds the fixed table of achievements and forwards progress on them for the primary user. A
 * caller such as achievementTrigger gives an enumerator and a step; UpdateAchievementStatus checks
 * that there is a user, looks up the row and passes both to AchievementsManager, whose modules do
 * the counting. Nothing here remembers progress, so the table stays constant.
 */
#include "platform/achievements/achievements.h"

#include "platform/achievements/AchievementsManager.h"
#include "platform/users/ConsoleUserManager.h"

namespace {

using AchievementID = achievements::AchievementID;
using enum achievements::AchievementID;

// Builds one map entry, deriving the platform id from the enumerator: SIDE_SWIPER is 3, and with
// an ID_OFFSET of 0 its id is 3 too. googlePlayGamesId is left empty.
std::pair<AchievementID, AchievementData> row(AchievementID id, const char* title, const char* description,
                                              const char* descriptionLocked, int total)
{
    return {id, {static_cast<int>(id) - achievements::ID_OFFSET, title, description, descriptionLocked, total}};
}

// The last number in a row is the count that completes it. With steps of 1, SIDE_SWIPER takes 50
// reports, while LOCKED_AND_LOADED has a total of 1 and is completed by a single report, so that
// one must wait until all weapons are owned. The local module builds its keys from the ids, so a
// new enumerator placed among the old ones would shift the later ids onto other achievements'
// stored counts.
const std::map<AchievementID, AchievementData> m_Achievements{
    row(FINISHER, "Finisher", "Finished the main story", "Complete the main story", 1),
    row(THE_BOSS, "The Boss", "All bosses defeated", "Beat all the bosses", 1),
    row(SIDE_SWIPER, "Side swiper", "Finished 50 side missions", "Finish 50 side missions", 50),
    row(GOOD_TRAINEE, "Good Trainee", "Finished the training mission", "Complete the training mission", 1),
    row(BOMB_SQUAD, "Bomb Squad", "Acquired your first weapon", "Acquire your first weapon", 1),
    row(LOCKED_AND_LOADED, "Locked and loaded", "Acquired all weapons", "Acquire all weapons", 1),
    row(FULL_SUIT, "Full Suit", "Acquired all suit upgrades", "Acquire all suit upgrades", 1),
    row(SUITED_UP, "Suited up", "Got your first suit upgrade", "Get your first suit upgrade", 1),
    row(RARITY, "Rarity", "Scanned 5 rare specimens", "Scan 5 rare specimens", 5),
    row(SUPER_RARITY, "Super Rarity", "Scanned 25 rare specimens", "Scan 25 rare specimens", 25),
    row(TECH_FARMER, "Tech farmer", "Scanned 5 tech items", "Scan 5 tech items", 5),
    row(BOSS_TRAINEE, "Boss Trainee", "Defeated the first boss", "Beat the first boss", 1),
    row(BOTANIST, "Botanist", "Scanned 25 plants", "Scan 25 plants", 25),
    row(MASTER_OF_TRINKETS, "Master of Trinkets", "Found 10 trinket boxes", "Find 10 trinket boxes", 10),
    row(TRINKET_SCOUT, "Trinket Scout", "Found a trinket", "Find a trinket", 1),
    row(GEOLOGIST, "Geologist", "Scanned 10 minerals", "Scan 10 minerals", 10),
    row(ZOOLOGIST, "Zoologist", "Scanned 20 animals", "Scan 20 animals", 20),
    row(EXPLORER, "Explorer", "Visited 10 planets", "Visit 10 planets", 10),
    row(NOMAD, "Nomad", "Visited 25 planets", "Visit 25 planets", 25),
    row(WANDERER, "Wanderer", "Visited 50 planets", "Visit 50 planets", 50),
    row(EXPERT_DRIVER, "Expert Driver", "Won the race", "Win the race", 1),
    row(SPACE_COWBOY, "Space Cowboy", "Survived 5 space combat encounters", "Survive 5 space combat encounters", 5),
    row(SPACE_ROOKIE, "Space Rookie", "Survived a space combat encounter", "Survive a space combat encounter", 1),
    row(TRADER_ROOKIE, "Trader Rookie", "Made 5 space trades", "Make 5 space trades", 5),
    row(TRADER_ELITE, "Trader Elite", "Made 25 space trades", "Make 25 space trades", 25),
};

std::string nameOf(AchievementID id)
{
    // A value without an enumerator has no name, so the log shows its number instead.
    return enumName(id).empty() ? std::to_string(static_cast<int>(id)) : std::string(enumName(id));
}

} // namespace

const AchievementData* achievements::GetAchievmentData(AchievementID id)
{
    // The pointer leads into the constant map, so it stays valid after the call and must not be
    // deleted.
    if (const auto found = m_Achievements.find(id); found != m_Achievements.end())
        return &found->second;
    Log::error("Cannot find achievement ID: {}", nameOf(id));
    return nullptr;
}

void achievements::UpdateAchievementStatus(AchievementID id, int count)
{
    Log::info("SHOWING ACHIEVEMENT ID: {}", nameOf(id));
    const Ref<ConsoleUserManager> users = ConsoleUserManager::Instance();
    // Tested before the lookup: without a primary user there is nobody to credit, and the step is
    // dropped, not kept for later.
    if (!users || !users->PrimaryUser()) {
        Log::error("Cannot update achievement status for [{}] by [{}]. Primary user is null!", nameOf(id), count);
        return;
    }
    // May be null for an unknown id. The manager ignores a null achievement, so the only trace is
    // the error logged by the lookup.
    const AchievementData* achievement = GetAchievmentData(id);
    // Without a manager the step is dropped with no message.
    if (const Ref<AchievementsManager> manager = AchievementsManager::Instance())
        manager->UpdateAchievementProgress(users->PrimaryUser(), achievement, count);
}
