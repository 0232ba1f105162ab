#pragma once

struct AchievementData;

// The game's achievements, and the one road by which it reports progress on them.
class achievements {
public:
    enum class AchievementID {
        FINISHER = 1,
        THE_BOSS,
        SIDE_SWIPER,
        GOOD_TRAINEE,
        BOMB_SQUAD,
        LOCKED_AND_LOADED,
        FULL_SUIT,
        SUITED_UP,
        RARITY,
        SUPER_RARITY,
        TECH_FARMER,
        BOSS_TRAINEE,
        BOTANIST,
        MASTER_OF_TRINKETS,
        TRINKET_SCOUT,
        GEOLOGIST,
        ZOOLOGIST,
        EXPLORER,
        NOMAD,
        WANDERER,
        EXPERT_DRIVER,
        SPACE_COWBOY,
        SPACE_ROOKIE,
        TRADER_ROOKIE,
        TRADER_ELITE,
    };

    // What a platform's id is below the enumerator's value.
    static constexpr int ID_OFFSET = 0;

    // Null, and an error in the log, for an unknown id.
    static const AchievementData* GetAchievmentData(AchievementID id);
    // `count` is added to the primary user's progress.
    static void UpdateAchievementStatus(AchievementID id, int count);
};
