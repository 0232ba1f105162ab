/*
 * Switches between the inventory's pages and animates the tab strip. Button presses, left and
 * right steps and the open calls end in updateTab, which records the current page, hides the
 * others and shows the chosen one; update then eases the tabs' size and colour towards that
 * choice. On the star map a place in the strip and a page number can differ, and pageOfTab
 * translates the one into the other.
 */
#include "economy/inventory/inventoryManager.h"

#include "economy/catalog/catalogPage.h"
#include "engine/widgets/Text.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<inventoryManager, inventoryTab> registered;

constexpr int playerTab = 0;
constexpr int messagesTab = 6;
// The index is a place in the strip, the value a page: on the star map place 2 opens page 7.
constexpr std::array starmapOrder{playerTab, messagesTab, 7, 3, 4, 5};
constexpr int stripLength = countOf(starmapOrder);
constexpr float inactiveTabScale = 0.75f;

bool onStarmap()
{
    return Scenes::current() == "starmap";
}

} // namespace

void inventoryManager::inventoryPage::describe(Type<inventoryPage>& type)
{
    type.field("pageName", &inventoryPage::pageName)
        .field("tab", &inventoryPage::tab)
        .field("tabText", &inventoryPage::tabText)
        .field("page", &inventoryPage::page);
}

void inventoryManager::describe(Type<inventoryManager>& type)
{
    type.field("pages", &inventoryManager::pages)
        .field("catalogPage", &inventoryManager::catalogPage)
        .field("activeTabColor", &inventoryManager::activeTabColor)
        .field("inactiveTabColor", &inventoryManager::inactiveTabColor)
        .field("tabLerpSpeed", &inventoryManager::tabLerpSpeed)
        .state("currentTab", &inventoryManager::currentTab)
        .message("updateTab", &inventoryManager::updateTab)
        .message("close", &inventoryManager::close);
}

Ref<inventoryManager> inventoryManager::manager()
{
    if (!m_Instance)
        m_Instance = Scenes::find<inventoryManager>(Search::all);
    return m_Instance;
}

void inventoryManager::onEnable()
{
    // Written on each enabling because the names depend on the scene: on the star map place 1
    // bears the name of page 6.
    for (const int place : {1, 2})
        page(place).tabText->text = page(pageOfTab(place)).pageName;
}

void inventoryManager::onStart()
{
    // The first opening may already have chosen its tab.
    updateTab(currentTab);
    catalogPage->get<::catalogPage>()->activateCatalog();
}

void inventoryManager::update()
{
    const float share = tabLerpSpeed * Time::realDelta();
    // If pages 1 and 6 share a tab and 6 is current, page 1 is skipped; otherwise it would dim the
    // tab that 6 lights up.
    for (int num = 0; num < countOf(pages); ++num) {
        const inventoryPage& entry = page(num);
        const bool active = num == currentTab;
        // A shared tab follows one page only.
        if (entry.pageName.empty() || (!active && (num >= stripLength || entry.tab == page(currentTab).tab)))
            continue;
        SceneObject& tab = entry.tab->object();
        tab.setLocalScale(lerp(tab.localScale(), Vec3::one * (active ? 1 : inactiveTabScale), share));
        entry.tab->color = lerp(entry.tab->color, active ? activeTabColor : inactiveTabColor, share);
    }
}

void inventoryManager::updateTab(int num)
{
    Log::info("Updated tab! {}", num);
    // An index outside pages throws here, before currentTab or a page object has changed.
    const inventoryPage& shown = page(num);
    if (std::exchange(currentTab, num) != num)
        sfxManager::playNamed("uiTab");
    // Page objects are compared, not indices, so an object shared with the chosen page is not
    // switched off and on again.
    for (const inventoryPage& entry : pages)
        if (!entry.pageName.empty() && entry.page != shown.page)
            entry.page->setActive(false);
    if (!shown.pageName.empty())
        shown.page->setActive(true);
    if (shown.pageName == "CATALOG")
        catalogPage->get<::catalogPage>()->activatePage();
}

int inventoryManager::pageOfTab(int place)
{
    return onStarmap() && place < stripLength ? starmapOrder.at(static_cast<std::size_t>(place)) : place;
}

void inventoryManager::stepTab(int direction)
{
    if (!object().isActive())
        return;
    // On the star map a step right from page 7 goes from place 2 to place 3, which is page 3.
    // Elsewhere the page number itself is the place.
    const auto inOrder = std::ranges::find(starmapOrder, currentTab);
    const bool reordered = onStarmap() && inOrder != starmapOrder.end();
    const int place = (reordered ? static_cast<int>(inOrder - starmapOrder.begin()) : currentTab) + direction;
    // Steps left have no upper bound, so a page beyond the strip can still be left: off the star
    // map 7 goes to 6, while a step right from 5 or 7 does nothing.
    if (place >= 0 && (direction < 0 || place < stripLength))
        updateTab(reordered ? pageOfTab(place) : place);
}

void inventoryManager::openPlayerTab()
{
    if (Time::scale() > 0)
        start(updateTabAtEndOfFrame(playerTab));
    else
        updateTab(playerTab);
}

void inventoryManager::openMessagesTab()
{
    start(updateTabAtEndOfFrame(messagesTab));
}

Routine inventoryManager::updateTabAtEndOfFrame(int num)
{
    co_await endOfFrame();
    updateTab(num);
}

void inventoryManager::close()
{
    uiManager::manager->turnOffInventory(true);
}

void inventoryTab::describe(Type<inventoryTab>& type)
{
    type.field("tabNum", &inventoryTab::tabNum)
        .field("inv", &inventoryTab::inv)
        .message("tabPressed", &inventoryTab::tabPressed);
}

void inventoryTab::tabPressed()
{
    if (inv)
        inv->updateTab(inventoryManager::pageOfTab(tabNum));
}
