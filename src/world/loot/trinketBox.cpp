/*
 * Hands out one random trinket on `callEvent`, records that under the scene's name, and on a later
 * visit to a story scene hides its parent if the record is there.
 */
#include "world/loot/trinketBox.h"

#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"

namespace {

const Registered<trinketBox> registered;

std::string saveKey()
{
    // Boxes in one scene share this key, so opening one closes the others at the next visit.
    return Scenes::current() + "trinketBox";
}

} // namespace

void trinketBox::describe(Type<trinketBox>& type)
{
    type.field("trinkets", &trinketBox::trinkets)
        .state("canUse", &trinketBox::canUse)
        .message("callEvent", &trinketBox::callEvent);
}

void trinketBox::onStart()
{
    if (contains(Scenes::current(), "gen") || saveManager::GetInt(saveKey()) <= 0)
        return;
    canUse = false;
    if (const auto holder = object().parent())
        holder->setActive(false);
}

void trinketBox::callEvent()
{
    // The empty list is tested first, so that such a box isn't marked as used.
    if (trinkets.empty() || !std::exchange(canUse, false))
        return;
    const trinket& gift = Random::pick(trinkets);
    instantiate(*gift.trinketObject, object().position() + gift.offset, Quat::euler(gift.rotation));
    saveManager::SetInt(saveKey(), 1);
    achievements::UpdateAchievementStatus(achievements::AchievementID::TRINKET_SCOUT, 1);
    achievements::UpdateAchievementStatus(achievements::AchievementID::MASTER_OF_TRINKETS, 1);
}
