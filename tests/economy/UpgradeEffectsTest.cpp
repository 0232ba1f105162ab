/*
 * Writes level 1 of an upgrade to the save, makes the guns take it up and checks how far one live
 * stat moved. Both tests give expectEffects rows of key, expected change and stat reader, with a
 * refresh that makes the weapons read the save: a broadcast for the player, a scene reload for the
 * ship. Levels stay set from row to row, so a stat is compared with its own value just before its
 * key is written.
 */
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/combat/artilleryRoom.h"
#include "support/SignedInTest.h"

// The save keys that the shops sell reach the shipped guns. Upgrades that show only in play are in the journeys.
namespace {

using UpgradeEffectsTest = SignedInTest;

struct Effect {
    const char* key;
    // What one level adds to it.
    float change;
    std::function<float()> stat;
};

void expectEffects(const std::vector<Effect>& effects, const std::function<void()>& refresh)
{
    // The ship's test loads its scene through the refresh alone, so the first reading needs this
    // one to have run.
    refresh();
    for (const auto& [key, change, stat] : effects) {
        const float before = stat();
        saveManager::SetInt(key, 1);
        refresh();
        EXPECT_NEAR(stat() - before, change, 1e-4f) << key;
    }
}

TEST_F(UpgradeEffectsTest, OnThePlayersWeapons)
{
    // Kept across loads because the load below would otherwise take the player away with the old
    // scene.
    instantiate(*Template::named("player/Player")).keepAcrossLoads();
    load("objects: [{use: player/start}]");
    using weapon = playerWeapons::weapon;
    enum Slot { laser, bomb = 2, rifle = 7 };
    const auto of = [](Slot slot, auto stat) {
        return [=] { return static_cast<float>(playerWeapons::manager()->weapons[slot].*stat); };
    };
    expectEffects({{"pistolDamage", 0.2f, of(laser, &weapon::curDamage)},
                   {"pistolCapacity", 10, of(laser, &weapon::curCapacity)},
                   {"bombCapacity", 1, of(bomb, &weapon::curCapacity)},
                   {"rifleFireRate", -0.015f, of(rifle, &weapon::curFirerate)},
                   {"rifleCapacity", 30, of(rifle, &weapon::curCapacity)},
                   {"rifleAccuracy", -0.25f, of(rifle, &weapon::curAccuracy)}},
                  [] { playerControls::player->broadcast("updateUpgrade"); });
}

TEST_F(UpgradeEffectsTest, OnTheShipsGuns)
{
    using weapon = artilleryRoom::weapon;
    enum Slot { cannon, railgun };
    const auto of = [](Slot slot, float weapon::*stat) {
        // Starts from the static pointer at each call, so a reading after the reload does not use
        // a room from before it.
        return [=] { return artilleryRoom::room->weapons[slot].*stat; };
    };
    expectEffects({{"shipCannonCooldown", -0.03f * 0.19f, of(cannon, &weapon::shootCooldown)},
                   {"shipCannonDamage", 0.3f, of(cannon, &weapon::curDamage)},
                   {"shipCannonFireRate", -0.014f, of(cannon, &weapon::curFireRate)},
                   {"shipCannonAccuracy", 0.7f, of(cannon, &weapon::curAccuracy)},
                   {"shipRailgunCooldown", -0.03f * 0.9f, of(railgun, &weapon::shootCooldown)},
                   {"shipRailgunDamage", 2, of(railgun, &weapon::curDamage)},
                   {"shipRailgunFireRate", -0.07f, of(railgun, &weapon::curFireRate)}},
                  [this] { loadScene("combat"); });
}

} // namespace
