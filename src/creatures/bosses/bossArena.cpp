/*
 * Closes the arena when the player enters, and opens it for good when the boss is beaten. A win
 * arrives as callEvent, is written to the save and ends in clear. On a later visit onStart reads
 * that save and reaches the same clear through restore, without the fanfare. `won` blocks both a
 * new entry and a second win.
 */
#include "creatures/bosses/bossArena.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"

namespace {

const Registered<bossArena> registered;

bool isBeaten(const std::string& defeatPref)
{
    return saveManager::GetInt(defeatPref) > 0;
}

} // namespace

void bossArena::describe(Type<bossArena>& type)
{
    type.field("defeatPref", &bossArena::defeatPref)
        .field("allDefeatPrefs", &bossArena::allDefeatPrefs)
        .field("entrance", &bossArena::entrance)
        .field("exit", &bossArena::exit)
        .field("reward", &bossArena::reward)
        .field("fanfare", &bossArena::fanfare)
        .field("onEntered", &bossArena::onEntered)
        .field("onWon", &bossArena::onWon)
        .field("onCleared", &bossArena::onCleared)
        .field("activates", &bossArena::activates)
        .state("entered", &bossArena::entered)
        .state("won", &bossArena::won)
        .message("callEvent", &bossArena::callEvent);
}

void bossArena::onStart()
{
    won = isBeaten(defeatPref);
    if (won)
        start(restore());
}

// Waits until what it activates has had its own first run.
Routine bossArena::restore()
{
    co_await nextFrame();
    clear();
}

void bossArena::onTriggerEnter(Collider& other)
{
    // The exchange stands last, so a collider other than the player's does not use up the single
    // entry.
    if (won || !other.object().hasTag("Player") || std::exchange(entered, true))
        return;
    entrance->setActive(true);
    onEntered();
}

void bossArena::callEvent()
{
    if (std::exchange(won, true))
        return;
    // Saved before the check below, which reads the keys back from the save and must find this
    // victory among them.
    saveManager::SetInt(defeatPref, 1);
    if (std::ranges::all_of(allDefeatPrefs, isBeaten))
        achievements::UpdateAchievementStatus(achievements::AchievementID::THE_BOSS, 1);
    fanfare->setActive(true);
    onWon();
    clear();
}

void bossArena::clear()
{
    // Runs for a restored arena as well, where the entrance was not raised on this visit, so each
    // step must also work without a fight before it.
    entrance->setActive(false);
    exit->setActive(false);
    reward->setActive(true);
    onCleared();
    for (const Ref<SceneObject>& target : activates)
        if (target)
            target->send("callEvent");
}
