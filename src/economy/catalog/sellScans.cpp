/*
 * Lists the owned scans in slots, page by page, and sells the selected one or all common ones for
 * chunks. The page works on its own copy of the catalogue's list: refreshPage renews the copy and
 * the total, then showPage redraws the slots and drops the selection. A sale removes scans from
 * the catalogue itself, so refreshPage has to follow before the copy is used again.
 */
#include "economy/catalog/sellScans.h"

#include "economy/MenuColors.h"
#include "economy/catalog/catalogPage.h"
#include "economy/currency/chunksManager.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<sellScans, scanLines, scanSellPageDisable> registered;

constexpr std::string_view nothingToSell = "You have no scans to sell.";
constexpr float focusDelay = 0.1f;
constexpr float stickTurns = 0.5f;
constexpr float stickRests = 0.1f;

std::string valueText(int chunks)
{
    return fmt::format("Value: {} Chunks", chunks);
}

} // namespace

void scanLines::describe(Type<scanLines>& type)
{
    type.field("button", &scanLines::button).field("lines", &scanLines::lines);
}

void scanLines::updateSelected(bool selected, bool used)
{
    // An unused slot cannot be pressed, and its outline turns transparent instead of white.
    button->setEnabled(used);
    for (const Ref<Image>& line : lines)
        line->color = used ? MenuColors::bySelection(selected) : Color::clear;
}

void sellScans::scanSlot::describe(Type<scanSlot>& type)
{
    type.field("slotText", &scanSlot::slotText).field("lines", &scanSlot::lines);
}

void sellScans::describe(Type<sellScans>& type)
{
    type.field("scans", &sellScans::scans)
        .field("leftArrow", &sellScans::leftArrow)
        .field("rightArrow", &sellScans::rightArrow)
        .field("singleValue", &sellScans::singleValue)
        .field("commonValue", &sellScans::commonValue)
        .field("singleSellButton", &sellScans::singleSellButton)
        .field("commonSellButton", &sellScans::commonSellButton)
        .field("commonNote", &sellScans::commonNote)
        .field("selectedColor", &sellScans::selectedColor)
        .field("selectOnSell", &sellScans::selectOnSell)
        .state("curPage", &sellScans::curPage)
        .message("clickedOnScan", &sellScans::clickedOnScan)
        .message("sellSingleScan", &sellScans::sellSingleScan)
        .message("sellAllCommons", &sellScans::sellAllCommons)
        .message("doLeftArrow", &sellScans::doLeftArrow)
        .message("doRightArrow", &sellScans::doRightArrow)
        .message("setCanPage", &sellScans::setCanPage);
}

void sellScans::onEnable()
{
    curPage = 0;
    // Set again by the first step with the pad or stick, so until then a sale does not move the
    // focus.
    usingController = false;
    refreshPage();
}

void sellScans::update()
{
    if (!canPage)
        return;
    const float stick = Input::axis("MoveHorizontal");
    // One push of the stick turns one page: 0.6 counts as a flick, holding it or easing to 0.3
    // does nothing more, and only a fall below 0.1 allows the next.
    const bool flicked = !moved && std::abs(stick) > stickTurns;
    moved = flicked || (moved && std::abs(stick) >= stickRests);
    const bool left = Input::pressed("DpadLeft") || (flicked && stick < 0);
    // Left wins when both directions arrive in one frame, so a page is never turned twice at once.
    const bool right = !left && (Input::pressed("DpadRight") || flicked);
    usingController |= left || right || std::abs(Input::axis("MoveVertical")) > stickTurns;
    if (left)
        doLeftArrow();
    else if (right)
        doRightArrow();
}

void sellScans::refreshPage()
{
    // Without a registered catalogue the earlier copy stays, or none at all, which the methods
    // below allow for.
    if (catalogPage::catalog)
        allScans = catalogPage::getAllScans();

    // Rare scans add nothing, in keeping with sellAllCommons, which leaves them unsold.
    int allCommonsValue = 0;
    if (allScans)
        for (const scanInfo& scan : *allScans)
            allCommonsValue += scan.rare ? 0 : scan.value;
    commonValue->text = allCommonsValue > 0 ? valueText(allCommonsValue) : "";
    commonSellButton->setActive(allCommonsValue > 0);

    // A sale may have emptied the last page.
    curPage = std::min(curPage, lastPage());
    showPage();
}

int sellScans::lastPage() const
{
    // With 8 slots, 16 scans give 15 / 8 = 1 and 17 give 2 as the last index. The lower bound of 0
    // covers an empty list.
    return allScans && !scans.empty() ? std::max(countOf(*allScans) - 1, 0) / countOf(scans) : 0;
}

const scanInfo* sellScans::scanInSlot(int num) const
{
    const int entry = curPage * countOf(scans) + num;
    // The test for a negative number matters beyond the first page: with 8 slots on page index 1,
    // slot -1 would otherwise reach entry 7.
    return allScans && num >= 0 && entry < countOf(*allScans) ? &(*allScans)[static_cast<std::size_t>(entry)] : nullptr;
}

void sellScans::showPage()
{
    showSlots();
    leftArrow->setActive(curPage > 0);
    rightArrow->setActive(curPage < lastPage());
    // No slot has the number -1, so this clears the selection, its value and the sell button, and
    // a scan from another page cannot be sold by mistake.
    selectedSlot(-1);
    if (controllerTypeManager::usingController && scanInSlot(0)) {
        Focus::select(nullptr);
        scans.front().lines->button->select();
    }
}

void sellScans::showSlots()
{
    bool listsCommon = false;
    for (int i = 0; const scanSlot& slot : scans) {
        const scanInfo* scan = scanInSlot(i++);
        slot.slotText->text = scan ? scan->name + " - " + (scan->rare ? scan->dataType : scan->use) : "";
        slot.slotText->color = MenuColors::byRarity(scan && scan->rare);
        listsCommon |= scan && !scan->rare;
    }
    // Shown only when the page lists a common scan, whose line ends in its use where a rare one
    // gives its data type.
    commonNote->setEnabled(listsCommon);

    // Slots fill from the front, so an empty first slot means that the page has nothing to list.
    if (scanInSlot(0))
        return;
    scans.at(0).slotText->text = nothingToSell;
    if (!allScans)
        Log::info("Scans are not available yet.");
    start(focusWayOut());
}

Routine sellScans::focusWayOut()
{
    co_await seconds(focusDelay);
    selectOnSell->select();
}

void sellScans::clickedOnScan(int num)
{
    // Pressing an empty slot keeps the earlier selection and makes no sound.
    if (!scanInSlot(num))
        return;
    selectedSlot(num);
    sfxManager::playNamed("uiSelect");
}

void sellScans::selectedSlot(int num)
{
    for (int i = 0; i < countOf(scans); ++i)
        scans[static_cast<std::size_t>(i)].lines->updateSelected(i == num, scanInSlot(i) != nullptr);
    const scanInfo* scan = scanInSlot(num);
    // A copy, because the next refreshPage replaces the list that the pointer leads into.
    selectedScan = scan ? std::optional(*scan) : std::nullopt;
    singleValue->text = scan ? valueText(scan->value) : "";
    singleSellButton->setActive(scan != nullptr);
}

void sellScans::sellSingleScan()
{
    // The focus moves before the sale, as the refresh afterwards hides the sell button that may
    // hold it.
    focusAfterSale();
    if (!selectedScan)
        return;
    sfxManager::playNamed("uiConfirm");
    sell(*selectedScan);
    refreshPage();
}

void sellScans::sellAllCommons()
{
    focusAfterSale();
    if (!scanInSlot(0))
        return;
    sfxManager::playNamed("uiConfirm");
    // Runs over this page's own copy, so removals from the catalogue do not disturb the loop. It
    // covers the scans of every page, not just the visible one.
    for (const scanInfo& scan : *allScans)
        if (!scan.rare)
            sell(scan);
    curPage = 0;
    refreshPage();
}

// Only for a player who steps through the page with the pad or the stick; a pointer goes where it is put.
void sellScans::focusAfterSale() const
{
    if (usingController)
        selectOnSell->select();
}

void sellScans::sell(const scanInfo& scan)
{
    // Chunks are paid only if the catalogue really gave up a scan, so an entry that has since gone
    // from it earns nothing.
    if (catalogPage::catalog && catalogPage::catalog->removeScanByData(scan))
        chunksManager::chunks += scan.value;
}

void sellScans::doLeftArrow()
{
    // Needed because update calls this without checking for an earlier page; at the first one
    // there is neither a redraw nor a sound.
    if (curPage == 0)
        return;
    --curPage;
    showPage();
    sfxManager::playNamed("uiDownArrow");
}

void sellScans::doRightArrow()
{
    if (curPage == lastPage())
        return;
    ++curPage;
    showPage();
    sfxManager::playNamed("uiUpArrow");
}

void scanSellPageDisable::describe(Type<scanSellPageDisable>& type)
{
    type.field("enableOnSelect", &scanSellPageDisable::enableOnSelect)
        .field("disableOnSelect", &scanSellPageDisable::disableOnSelect)
        .field("sellScansPage", &scanSellPageDisable::sellScansPage);
}

void scanSellPageDisable::onSelect()
{
    // With neither flag set, paging stays as it was; with both set, disabling wins.
    if (enableOnSelect || disableOnSelect)
        sellScansPage->setCanPage(!disableOnSelect);
}
