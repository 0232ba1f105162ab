/*
 * Runs a ship service screen from a delayed opening to a faded exit into another scene. onStart
 * hides the menu, and openSoon shows it on the choose page after a second. activePage decides what
 * Cancel does: from the upgrade or sell page it reopens the choose page, and from there it leaves
 * through closeScene. showPage switches the pages together with the sidebar and the title, and the
 * repair and fuel prices come from rr.
 */
#include "economy/shops/shipUpgradeUI.h"

#include "economy/currency/chunksSidebar.h"
#include "economy/shops/ShopInput.h"
#include "economy/shops/repairRefuel.h"
#include "engine/widgets/Text.h"
#include "story/progress/storyManager.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<shipUpgradeUI> registered;

constexpr float openDelay = 1;
constexpr float fadeTime = 1.1f;
// The story steps during which the home station lies wrecked.
constexpr int firstWreckedStep = 14;
constexpr int lastWreckedStep = 20;

std::string stationScene()
{
    const auto story = storyManager::story();
    // Without a story, or with one that is not at this station, the general station scene is used.
    if (!story || !story->atVedarStation)
        return "genStation";
    // Both ends count: steps 14 and 20 give chapter3-3, while 13 and 21 give vedarStation.
    const bool wrecked = storyManager::storyId >= firstWreckedStep && storyManager::storyId <= lastWreckedStep;
    return wrecked ? "chapter3-3" : "vedarStation";
}

} // namespace

void shipUpgradeUI::describe(Type<shipUpgradeUI>& type)
{
    using T = shipUpgradeUI;
    type.field("choosePage", &T::choosePage)
        .field("upgradePage", &T::upgradePage)
        .field("sellPage", &T::sellPage)
        .field("bg", &T::bg)
        .field("closeTab", &T::closeTab)
        .field("titleTab", &T::titleTab)
        .field("fader", &T::fader)
        .field("hullBar", &T::hullBar)
        .field("fuelBar", &T::fuelBar)
        .field("scaler", &T::scaler)
        .field("repairCost", &T::repairCost)
        .field("refuelCost", &T::refuelCost)
        .field("shopTitle", &T::shopTitle)
        .field("rr", &T::rr)
        .state("activePage", &T::activePage)
        .message("openUpgradeMenu", &T::openUpgradeMenu)
        .message("closeUpgradeMenu", &T::closeUpgradeMenu)
        .message("openUpgradePage", &T::openUpgradePage)
        .message("openSellPage", &T::openSellPage)
        .message("openChoosePage", &T::openChoosePage)
        .message("toggleChoosePage", &T::toggleChoosePage)
        .message("toggleUpgradeMenu", &T::toggleUpgradeMenu)
        .message("toggleSellPage", &T::toggleSellPage)
        .message("closeButton", &T::closeButton)
        .message("closeScene", &T::closeScene)
        .message("closeAndLand", &T::closeAndLand);
}

void shipUpgradeUI::onStart()
{
    if (!ui)
        ui = this;
    closeUpgradeMenu();
    start(openSoon());
    rr->calculateCosts();
}

Routine shipUpgradeUI::openSoon()
{
    co_await seconds(openDelay);
    scaler->setActive(true);
    openUpgradeMenu();
}

void shipUpgradeUI::update()
{
    // Cancel is ignored once an exit has begun, and while activePage names no page.
    if (leaving || activePage.empty() || !ShopInput::cancelled(*this))
        return;
    if (activePage == "choose")
        closeScene();
    else
        openUpgradeMenu();
}

void shipUpgradeUI::openUpgradeMenu()
{
    activePage = "choose";
    showFrame(true);
    hullBar->setActive(true);
    fuelBar->setActive(true);
    showPage(choosePage);
    // The balance may have changed on the sell page, so the prices and their colours are worked
    // out again.
    rr->calculateCosts();
}

void shipUpgradeUI::closeUpgradeMenu()
{
    // A null page hides all three pages and the sidebar. activePage is left as it was, so on the
    // way out it is the leaving flag that makes update ignore Cancel.
    showPage(nullptr);
    showFrame(false);
}

void shipUpgradeUI::openUpgradePage()
{
    activePage = "upgrade";
    sfxManager::playNamed("uiTab");
    showPage(upgradePage);
}

void shipUpgradeUI::openSellPage()
{
    activePage = "sell";
    sfxManager::playNamed("uiTab");
    showPage(sellPage);
}

void shipUpgradeUI::openChoosePage()
{
    sfxManager::playNamed("uiTab");
    showPage(choosePage);
    rr->calculateCosts();
}

void shipUpgradeUI::showPage(Ref<SceneObject> page)
{
    toggleChoosePage(page == choosePage);
    toggleUpgradeMenu(page == upgradePage);
    toggleSellPage(page == sellPage);
    chunksSidebar::setShown(static_cast<bool>(page));
    // The choose and upgrade pages share one title; only the sell page has its own.
    shopTitle->text = page == sellPage ? "SELL SCANS" : "SHIP UPGRADES";
}

void shipUpgradeUI::showFrame(bool shown)
{
    for (const Ref<SceneObject>& part : {bg, closeTab, titleTab})
        part->setActive(shown);
}

void shipUpgradeUI::toggleChoosePage(bool state)
{
    choosePage->setActive(state);
    // The two price labels are switched by themselves, in step with the choose page, so they do
    // not show over the other pages.
    repairCost->setEnabled(state);
    refuelCost->setEnabled(state);
}

void shipUpgradeUI::closeButton()
{
    chunksSidebar::setShown(false);
}

void shipUpgradeUI::closeAndLand()
{
    leaveFor(stationScene());
}

void shipUpgradeUI::leaveFor(const std::string& scene)
{
    // Set before the fade starts, so that a Cancel during its 1.1 seconds does not begin a second
    // exit.
    leaving = true;
    sfxManager::playNamed("uiSelect");
    closeUpgradeMenu();
    start(fadeAndLoad(scene));
}

// Takes the name by value so that the routine keeps its own copy. closeAndLand passes a temporary
// string, which is gone long before the wait ends and the scene is loaded.
Routine shipUpgradeUI::fadeAndLoad(std::string scene)
{
    fader->broadcast("doFadeOut");
    // The menu is already hidden by now, and the scene changes only after fadeTime, which gives
    // the fade time to play.
    co_await seconds(fadeTime);
    Scenes::load(scene);
}
