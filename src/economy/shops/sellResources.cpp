/*
 * Shows one resource at a time with an amount and a price, and trades it for chunks. refreshPage
 * redraws the page from curPage and sellCount, and on the way settles the limit, the count and the
 * price that the trade then uses. Stock is kept in saveManager and the balance in chunksManager,
 * and buy and sell write straight to both. When selling, paging skips resources of which none is
 * held.
 */
#include "economy/shops/sellResources.h"

#include "economy/MenuColors.h"
#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "economy/shops/ShopInput.h"
#include "economy/shops/traderUI.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<sellResources> registered;

// Limits a single purchase; a sale is limited by the stock instead.
constexpr int mostBought = 100;
constexpr int buyingMarkup = 2;
constexpr float selectDelay = 0.05f;

int held(const sellResources::resource& kind)
{
    return saveManager::GetInt(resourcesPage::keyOf(kind.name));
}

void reportTrade()
{
    using enum achievements::AchievementID;
    for (const auto id : {TRADER_ROOKIE, TRADER_ELITE})
        achievements::UpdateAchievementStatus(id, 1);
}

} // namespace

void sellResources::resource::describe(Type<resource>& type)
{
    type.field("name", &resource::name).field("baseValue", &resource::baseValue).field("model", &resource::model);
}

void sellResources::describe(Type<sellResources>& type)
{
    using T = sellResources;
    type.field("leftArrow", &T::leftArrow)
        .field("rightArrow", &T::rightArrow)
        .field("leftButton", &T::leftButton)
        .field("rightButton", &T::rightButton)
        .field("resourceDescription", &T::resourceDescription)
        .field("valueText", &T::valueText)
        .field("useForBuying", &T::useForBuying)
        .field("resources", &T::resources)
        .message("arrowLeft", &T::arrowLeft)
        .message("arrowRight", &T::arrowRight)
        .message("decreaseSellCount", &T::decreaseSellCount)
        .message("increaseSellCount", &T::increaseSellCount)
        .message("maximizeSellCount", &T::maximizeSellCount)
        .message("completeTransaction", &T::completeTransaction);
}

void sellResources::onEnable()
{
    sellCount = 1;
    // Starting from -1 finds the first page that can be traded. If nothing is held to sell, the
    // current page stays.
    curPage = nextPage(-1, 1).value_or(curPage);
    refreshPage();
}

void sellResources::update()
{
    const int step = ShopInput::pressed(*this, "PageLeft") ? -1 : ShopInput::pressed(*this, "PageRight") ? 1 : 0;
    // Only a check against the ends of the list; turnPage may then go further than one step to
    // reach a stocked page.
    if (step == 0 || !isPage(curPage + step))
        return;
    turnPage(step);
    // turnPage hides an arrow with no page beyond it, and a hidden arrow is not selected.
    if (const Ref<Button> arrow = step < 0 ? leftButton : rightButton; arrow->object().isActive())
        arrow->select();
}

std::optional<int> sellResources::nextPage(int from, int step) const
{
    // Selling with stocks of 3, 0 and 5, a step of 1 from page 0 passes the empty page 1 and
    // yields page 2.
    for (int page = from + step; isPage(page); page += step)
        if (useForBuying || held(onPage(page)) > 0)
            return page;
    return std::nullopt;
}

void sellResources::refreshPage()
{
    updateCurModel();
    // Has to run before updateSellValue, since it cuts sellCount down to the limit and the price
    // is multiplied from that count.
    updateDescription();
    updateSellValue();
    updateArrows();
}

void sellResources::updateCurModel()
{
    for (int page = 0; const resource& kind : resources)
        kind.model->setActive(page++ == curPage);
}

void sellResources::updateDescription()
{
    const resource& kind = onPage(curPage);
    resourceAmount = useForBuying ? mostBought : held(kind);
    // With 4 held, a count of 5 falls back to 4. With none held it becomes 0, which
    // completeTransaction takes as nothing to trade.
    sellCount = std::min(sellCount, resourceAmount);
    resourceDescription->text = useForBuying ? fmt::format("{} - {}", kind.name, sellCount)
                                             : fmt::format("{} - {}/{}", kind.name, sellCount, resourceAmount);
}

void sellResources::updateSellValue()
{
    // Three units with a baseValue of 10 sell for 30 chunks and cost 60 to buy.
    sellValue = sellCount * onPage(curPage).baseValue * (useForBuying ? buyingMarkup : 1);
    const bool canPay = !useForBuying || chunksManager::chunks >= sellValue;
    valueText->color = MenuColors::byMeans(canPay);
    valueText->text = canPay ? fmt::format("{} Chunks", sellValue) : "Not enough chunks!";
}

void sellResources::updateArrows()
{
    leftArrow->setActive(nextPage(curPage, -1).has_value());
    rightArrow->setActive(nextPage(curPage, 1).has_value());
}

void sellResources::turnPage(int step)
{
    if (!isPage(curPage + step))
        return;
    // Played before the search, so it sounds even when no page that way has stock.
    sfxManager::playNamed(step < 0 ? "uiDownArrow" : "uiUpArrow");
    const std::optional<int> target = nextPage(curPage, step);
    if (!target)
        return;
    curPage = *target;
    // At either end of the list the arrow in this direction is about to be hidden, so the
    // selection moves to the opposite one.
    if (!isPage(curPage + step))
        start(selectSoon(step < 0 ? rightButton : leftButton));
    sellCount = 1;
    refreshPage();
}

Routine sellResources::selectSoon(Ref<Button> button)
{
    // The wait leaves time for refreshPage to show or hide the arrows before the check below.
    co_await seconds(selectDelay);
    Log::info("{} SHOULD HAVE BEEN SELECTED", button->object().name());
    if (button->object().isActive())
        button->select();
}

void sellResources::decreaseSellCount()
{
    if (sellCount > 1)
        --sellCount;
    refreshPage();
    sfxManager::playNamed("uiDownArrow");
}

void sellResources::increaseSellCount()
{
    // Needs no limit of its own, as refreshPage cuts the count back to resourceAmount.
    ++sellCount;
    refreshPage();
    sfxManager::playNamed("uiUpArrow");
}

void sellResources::maximizeSellCount()
{
    sellCount = resourceAmount;
    refreshPage();
    sfxManager::playNamed("uiUpArrow");
}

void sellResources::completeTransaction()
{
    // The stock may have changed since the page was drawn: time runs on behind it.
    refreshPage();
    if (sellCount == 0)
        return;
    if (useForBuying && chunksManager::chunks < sellValue)
        return sfxManager::playNamed("uiPositive");
    useForBuying ? buy() : sell();
    // Stock and balance have changed, so all is worked out again: after selling 3 of 5, 2 are left
    // and the count drops to 2.
    refreshPage();
    sfxManager::playNamed("uiConfirm");
    if (traderUI::usingMenu)
        reportTrade();
}

void sellResources::buy()
{
    const resource& kind = onPage(curPage);
    // completeTransaction has just refreshed sellValue and checked the balance against it.
    chunksManager::chunks -= sellValue;
    saveManager::SetInt(resourcesPage::keyOf(kind.name), held(kind) + sellCount);
}

void sellResources::sell()
{
    chunksManager::chunks += sellValue;
    // sellCount was cut to resourceAmount by the refresh just before, so what is left cannot fall
    // below 0.
    saveManager::SetInt(resourcesPage::keyOf(onPage(curPage).name), resourceAmount - sellCount);
}
