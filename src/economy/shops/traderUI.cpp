/*
 * Opens, switches and closes the trading menu, with each change of page passing through showPage.
 * That method keeps the static usingMenu, the frame, the cost texts and the sidebar in step with
 * the page, and update and closeTradingMenu read the flag to tell whether there is anything to
 * leave. With a controller, update starts goBack, which steps from buying or selling to the choice
 * of pages, and from there out of the menu.
 */
#include "economy/shops/traderUI.h"

#include "economy/currency/chunksSidebar.h"
#include "economy/shops/ShopInput.h"
#include "economy/shops/kiosks.h"
#include "economy/shops/repairRefuel.h"
#include "engine/widgets/Text.h"
#include "space/encounters/hostileManager.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<traderUI> registered;

constexpr float leastRunningTimeScale = 0.1f;

bool onStarmap()
{
    return Scenes::current() == "starmap";
}

} // namespace

void traderUI::describe(Type<traderUI>& type)
{
    using T = traderUI;
    type.field("refuelCostText", &T::refuelCostText)
        .field("repairCostText", &T::repairCostText)
        .field("bg", &T::bg)
        .field("choosePage", &T::choosePage)
        .field("title", &T::title)
        .field("close", &T::close)
        .field("sell", &T::sell)
        .field("buy", &T::buy)
        .field("starmapObjects", &T::starmapObjects)
        .field("hManager", &T::hManager)
        .field("rr", &T::rr)
        .message("openChooseMenu", &T::openChooseMenu)
        .message("openBuyMenu", &T::openBuyMenu)
        .message("openSellMenu", &T::openSellMenu)
        .message("closeTradingMenu", &T::closeTradingMenu);
}

void traderUI::onEnable()
{
    if (!ui)
        ui = this;
}

void traderUI::onDisable()
{
    // The flag is static and would outlast this menu, so it is lowered here. The sidebar is hidden
    // only if the menu was open.
    if (std::exchange(usingMenu, false))
        chunksSidebar::setShown(false);
}

void traderUI::update()
{
    // With a keyboard, the mouse or touch the menu is left through its buttons only, so that a stray Escape ends no
    // trade on the star map. At a counter the kiosk takes Escape instead.
    if (!usingMenu || !controllerTypeManager::usingController)
        return;
    if (ShopInput::cancelled(*this) || ShopInput::pressed(*this, "Action"))
        start(goBack());
    if (Time::scale() < leastRunningTimeScale && !onStarmap())
        closeTradingMenu(false);
}

// At the end of the frame, so that the press does nothing else.
Routine traderUI::goBack()
{
    co_await endOfFrame();
    // update can close the menu in the same frame in which it starts this routine. No page is
    // active then and usingMenu is false, so neither branch runs.
    if (choosePage->isActive())
        closeTradingMenu(true);
    else if (usingMenu)
        openChooseMenu();
}

// The object must carry a resourceShopManager, which closeTradingMenu looks up to end the visit.
void traderUI::openShop(Ref<SceneObject> tgt)
{
    targetShop = tgt;
    openChooseMenu();
}

void traderUI::openChooseMenu()
{
    Log::info("CHOOSE MENU OPENED");
    showPage(choosePage);
    rr->calculateCosts();
    setStarmapButtonState(onStarmap());
}

void traderUI::openSellMenu()
{
    Log::info("Trading menu opened");
    showPage(sell);
}

void traderUI::closeTradingMenu(bool doLoad)
{
    if (!usingMenu)
        return;
    Log::info("Trading menu closed");
    // This lowers usingMenu before the shop and the encounter are told, so a call back into this
    // method would return at its first test.
    showPage(nullptr);
    if (targetShop)
        targetShop->get<resourceShopManager>()->deactivateShop();
    if (doLoad && hManager)
        hManager->choseTradeNo();
}

void traderUI::showPage(Ref<SceneObject> page)
{
    usingMenu = static_cast<bool>(page);
    for (const Ref<SceneObject>& part : {bg, title, close})
        part->setActive(usingMenu);
    // At most one page stays on: with sell, choosePage and buy go off. With null all three go off.
    for (const Ref<SceneObject>& each : {choosePage, sell, buy})
        each->setActive(each == page);
    refuelCostText->setEnabled(page == choosePage);
    repairCostText->setEnabled(page == choosePage);
    chunksSidebar::setShown(usingMenu);
}

void traderUI::setStarmapButtonState(bool state)
{
    for (const Ref<SceneObject>& part : starmapObjects)
        part->setActive(state);
}
