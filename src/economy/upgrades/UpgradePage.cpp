/*
 * Runs a shop page that leafs through owned items and sells their upgrades from a row of slots.
 * onEnable fetches the items from the derived page, refreshPage shows one of them, selectedUpgrade
 * picks a slot, and confirmUpgrade buys what it holds. Derived pages supply the items, the display
 * of the price and the purchase itself, while canUpgrade links selection to confirmation. Items
 * and slots hold only pointers to offers, so the derived page's lists must stay in place while the
 * page is in use.
 */
#include "economy/upgrades/UpgradePage.h"

#include "economy/MenuColors.h"
#include "economy/currency/chunksManager.h"
#include "economy/shops/ShopInput.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"

namespace {

constexpr float arrowFocusDelay = 0.05f;

} // namespace

int UpgradeOffer::level() const
{
    return saveManager::GetLevel(upgradePref);
}

void UpgradeOffer::raiseLevel() const
{
    // The limit is not checked here. isOffered is what takes an offer out of the slots once its
    // level reaches the limit.
    saveManager::SetInt(upgradePref, level() + 1);
}

std::string UpgradeOffer::getNumeral() const
{
    constexpr std::array numerals{"I ",  "II ",  "III ",  "IV ",  "V ",  "VI ",  "VII ",  "VIII ",  "IX ",  "X ",
                                  "XI ", "XII ", "XIII ", "XIV ", "XV ", "XVI ", "XVII ", "XVIII ", "XIX ", "XX "};
    // The saved level counts the steps already bought, so level 1 gives "II ", the step now for
    // sale. Levels from 19 up all give "XX ".
    return upgradeLimit > 0 ? numerals[static_cast<std::size_t>(clampInt(level(), 0, countOf(numerals) - 1))] : "";
}

std::string UpgradeOffer::headline() const
{
    return fmt::format("{} {}- {}", upgradeName, getNumeral(), upgradeDescription);
}

int UpgradeOffer::rung(const Ladder& ladder, int level)
{
    // A level past the end takes the last value: level 7 reads index 4 of the five.
    return ladder[static_cast<std::size_t>(clampInt(level, 0, countOf(ladder) - 1))];
}

bool UpgradePage::Item::isOwned() const
{
    return unlockPref.empty() || saveManager::GetInt(unlockPref) > 0;
}

void UpgradePage::slot::describe(Type<slot>& type)
{
    type.field("upgradeSlot", &slot::upgradeSlot).field("label", &slot::label);
}

void UpgradePage::describe(Type<UpgradePage>& type)
{
    using T = UpgradePage;
    type.field("available", &T::available)
        .field("upgradeSlots", &T::upgradeSlots)
        .field("requiredTitle", &T::requiredTitle)
        .field("costText", &T::costText)
        .field("upgradeButton", &T::upgradeButton)
        .field("leftArrowButton", &T::leftArrowButton)
        .field("rightArrowButton", &T::rightArrowButton)
        .field("backButton", &T::backButton)
        .message("selectedUpgrade", &T::selectedUpgrade)
        .message("confirmUpgrade", &T::confirmUpgrade)
        .message("doLeftArrow", &T::doLeftArrow)
        .message("doRightArrow", &T::doRightArrow);
}

void UpgradePage::onEnable()
{
    // The list must not be empty, as refreshPage fetches item 0 with at(), which throws when there
    // is none.
    items = listItems();
    curItem = 0;
    refreshPage();
}

void UpgradePage::update()
{
    const int step = ShopInput::pressed(*this, "PageLeft") ? -1 : ShopInput::pressed(*this, "PageRight") ? 1 : 0;
    const int next = curItem + step;
    if (step == 0 || next < 0 || next >= countOf(items))
        return;
    turnPage(step);
    // Looks on from the item now shown. With two owned items, a step right from the first reaches
    // the second, nothing lies beyond, and the left arrow takes the focus.
    const int onward = neighbour(step) ? step : -step;
    (onward < 0 ? leftArrowButton : rightArrowButton)->select();
}

void UpgradePage::refreshPage()
{
    const Item& shown = items.at(static_cast<std::size_t>(curItem));
    for (const Item& item : items)
        if (item.model)
            item.model->setActive(&item == &shown);
    if (shown.isOwned()) {
        itemTitle->text = shown.name;
        fillSlots(shown);
    }
    refreshArrows();
    clearInfo();
    upgradeButton->setActive(false);
}

void UpgradePage::fillSlots(const Item& item)
{
    auto offered = item.upgrades;
    std::erase_if(offered, [](const UpgradeOffer* offer) { return !offer->isOffered(); });
    // Fills up with null or cuts off the surplus, so that each slot gets exactly one entry. Three
    // offers, one of them sold out, leave two filled slots in a row of four, and the rest are
    // null.
    offered.resize(upgradeSlots.size());
    for (auto next = offered.begin(); slot & place : upgradeSlots) {
        const UpgradeOffer* offer = place.curUpgrade = *next++;
        place.upgradeSlot->sprite = offer ? offer->upgradeIcon : nullptr;
        place.label->text = offer ? offer->upgradeName : "";
    }
    colorSlots(nullptr);
}

void UpgradePage::colorSlots(const UpgradeOffer* chosen)
{
    // Empty slots are sorted out first. Otherwise a null choice would equal their null offer and
    // mark them as selected.
    for (const slot& place : upgradeSlots)
        place.upgradeSlot->color =
            place.curUpgrade ? MenuColors::bySelection(place.curUpgrade == chosen) : Color::clear;
}

// Overrides must call this version too: canUpgrade is private, and left standing it would let
// confirmUpgrade act on a choice already dropped.
void UpgradePage::clearInfo()
{
    canUpgrade = false;
    available->text = "Available upgrades";
    costText->text.clear();
}

std::optional<int> UpgradePage::neighbour(int step) const
{
    // Skips what is not owned: with items 0 and 2 owned, a step of 1 from item 0 gives 2. The step
    // must not be 0, or the search would stand still.
    for (int i = curItem + step; i >= 0 && i < countOf(items); i += step)
        if (items[static_cast<std::size_t>(i)].isOwned())
            return i;
    return std::nullopt;
}

// Each arrow shows while an owned item lies that way. Counting the owned items, as though they were the front of the
// list, would hide the right arrow short of an owned weapon that follows one not yet found.
void UpgradePage::refreshArrows()
{
    leftArrow->setActive(neighbour(-1).has_value());
    rightArrow->setActive(neighbour(1).has_value());
}

void UpgradePage::turnPage(int step)
{
    const std::optional<int> next = neighbour(step);
    if (next || soundsAtTheEnds())
        sfxManager::playNamed(step < 0 ? "uiDownArrow" : "uiUpArrow");
    if (!next)
        return;
    curItem = *next;
    refreshPage();
    // At the last owned item refreshArrows has just hidden the arrow that was pressed, so the
    // focus moves to the opposite one.
    if (!neighbour(step))
        start(focusSoon(step < 0 ? rightArrowButton : leftArrowButton));
}

Routine UpgradePage::focusSoon(Ref<Button> button)
{
    co_await seconds(arrowFocusDelay);
    // Both conditions are read after the wait, since the input device or the shown item may have
    // changed meanwhile.
    if (controllerTypeManager::usingController && button->object().isActive())
        button->select();
}

void UpgradePage::selectedUpgrade(int num)
{
    curUpgrade = num;
    const UpgradeOffer* offer = upgradeSlots.at(static_cast<std::size_t>(num)).curUpgrade;
    colorSlots(offer);
    clearInfo();
    if (!offer)
        return withdrawConfirmation();
    sfxManager::playNamed("uiSelect");
    upgradeButton->setActive(true);
    // Set after clearInfo, which lowers the flag. The confirm button is switched on even for an
    // offer beyond the player's means, and confirmUpgrade then buys nothing.
    canUpgrade = showOffer(*offer);
}

void UpgradePage::withdrawConfirmation()
{
    upgradeButton->setActive(false);
    if (controllerTypeManager::usingController)
        backButton->select();
}

bool UpgradePage::showCost(int cost)
{
    const bool canPay = chunksManager::chunks >= cost;
    costText->text = fmt::format("Cost: {} chunks", cost);
    costText->color = MenuColors::byMeans(canPay);
    return canPay;
}

void UpgradePage::confirmUpgrade()
{
    // This may be null for an empty slot. canUpgrade is tested first and is true only after an
    // offer was found, so a null is not dereferenced.
    const UpgradeOffer* offer = upgradeSlots.at(static_cast<std::size_t>(curUpgrade)).curUpgrade;
    // The price is checked again: time runs on behind the page.
    if (!canUpgrade || !showOffer(*offer))
        return;
    buy(*offer);
    // The purchase may have unlocked another item. The confirm button stays, and with it the focus.
    fillSlots(items.at(static_cast<std::size_t>(curItem)));
    refreshArrows();
    // Selects by slot number, not by offer. If the last level of the first offer was bought, the
    // second has moved into its slot and is now selected; if the slot is empty, the confirm button
    // is withdrawn.
    selectedUpgrade(curUpgrade);
    sfxManager::playNamed("uiConfirm");
}
