/*
 * Shows the owned items of one category in boxes, with a panel that describes the chosen one.
 * Turning the page or enabling the component rebuilds everything from the save through
 * refreshPage. A box holds an index into items, so a change to that list calls for a refresh. With
 * a controller the focus follows after a short delay, and a newer request replaces one still
 * waiting.
 */
#include "economy/inventory/itemManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<itemManager> registered;

constexpr float focusDelay = 0.1f;

} // namespace

void itemManager::item::describe(Type<item>& type)
{
    type.field("name", &item::name)
        .field("shortName", &item::shortName)
        .field("description", &item::description)
        .field("model", &item::model)
        .field("categoryId", &item::categoryId)
        .field("itemId", &item::itemId)
        .field("states", &item::states);
}

void itemManager::category::describe(Type<category>& type)
{
    type.field("name", &category::name)
        .field("categoryId", &category::categoryId)
        .field("boxLimit", &category::boxLimit);
}

void itemManager::box::describe(Type<box>& type)
{
    type.field("title", &box::title)
        .field("lines", &box::lines)
        .field("button", &box::button)
        .field("modelPos", &box::modelPos);
}

void itemManager::describe(Type<itemManager>& type)
{
    type.field("items", &itemManager::items)
        .field("boxes", &itemManager::boxes)
        .field("categories", &itemManager::categories)
        .field("categoryTitle", &itemManager::categoryTitle)
        .field("panelTitle", &itemManager::panelTitle)
        .field("panelDescription", &itemManager::panelDescription)
        .field("pageText", &itemManager::pageText)
        .field("leftArrowButton", &itemManager::leftArrowButton)
        .field("rightArrowButton", &itemManager::rightArrowButton)
        .field("selectedColor", &itemManager::selectedColor)
        .message("pageLeft", &itemManager::pageLeft)
        .message("pageRight", &itemManager::pageRight)
        .message("selectedBox", &itemManager::selectedBox);
}

void itemManager::update()
{
    if (Input::pressed("PageLeft"))
        pageLeft();
    else if (Input::pressed("PageRight"))
        pageRight();
}

// Pages do not wrap. A step past either end must stop here, since shownCategory's at() would
// throw.
void itemManager::turnTo(int page)
{
    if (page < 0 || page >= countOf(categories))
        return;
    curPage = page;
    refreshPage();
}

// The order matters: selectedBox reads what refreshBoxes put in the boxes, and checkForSelection
// reads which boxes and arrows are switched on.
void itemManager::refreshPage()
{
    refreshBoxes();
    selectedBox(0);
    refreshArrows();
    checkForSelection();
}

void itemManager::clearSelection()
{
    for (const box& each : boxes)
        for (const Ref<Image>& line : each.lines)
            line->color = Color::white;
    panelTitle->text.clear();
    panelDescription->text.clear();
}

void itemManager::refreshBoxes()
{
    // Taking the smaller number keeps filled inside boxes. With a limit of 4 and 5 owned items,
    // the fifth is not shown.
    const int limit = std::min(shownCategory().boxLimit, countOf(boxes));
    for (int i = 0; box & each : boxes) {
        each.title->text.clear();
        // Without the reset, a box left empty on this page would still open the previous page's
        // item.
        each.currentItem.reset();
        each.button->object().setActive(i++ < limit);
    }

    int filled = 0;
    // Runs through the items of all categories, so that the models of those not shown are switched
    // off.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const item& candidate = items[i];
        const bool shown = filled < limit && candidate.categoryId == shownCategory().categoryId &&
                           saveManager::GetInt(candidate.itemId) > 0;
        candidate.model->setActive(shown);
        if (!shown)
            continue;
        box& free = boxes[static_cast<std::size_t>(filled++)];
        free.currentItem = i;
        free.title->text = candidate.shortName;
        candidate.model->setLocalPosition(free.modelPos);
    }
}

void itemManager::selectedBox(int num)
{
    sfxManager::playNamed("uiSelect");
    clearSelection();
    const box& chosen = boxes.at(static_cast<std::size_t>(num));
    // Clearing came first, so an empty box leaves the panel blank and no box highlighted.
    if (!chosen.currentItem)
        return;
    for (const Ref<Image>& line : chosen.lines)
        line->color = selectedColor;
    const item& shown = items[*chosen.currentItem];
    panelTitle->text = shown.name;
    panelDescription->text = shown.description;
    // Saved values count from 1 and states from 0, so a value of 2 adds states[1]; a value above
    // the number of states adds nothing.
    if (const int state = saveManager::GetInt(shown.itemId); state >= 1 && state <= countOf(shown.states))
        panelDescription->text += "\n\n" + shown.states[static_cast<std::size_t>(state - 1)];
}

void itemManager::refreshArrows()
{
    leftArrowButton->object().setActive(curPage > 0);
    rightArrowButton->object().setActive(curPage + 1 < countOf(categories));
    pageText->text = fmt::format("Page {}/{}", curPage + 1, categories.size());
    categoryTitle->text = shownCategory().name;
}

void itemManager::checkForSelection()
{
    // The pointer is shown to all but a controller, and nobody who points needs the focus moved for them.
    if (!controllerTypeManager::usingController)
        return;
    // The first box is switched off when the category's limit is 0; the focus then goes to an
    // arrow that is still shown, if there is one.
    for (const Ref<Button>& target : {boxes.front().button, rightArrowButton, leftArrowButton})
        if (target->object().isActiveSelf())
            return doSelect(target);
}

void itemManager::doSelect(Ref<Button> btn)
{
    // Otherwise an earlier request could still fire and move the focus to a button that has since
    // been hidden.
    pendingSelection.stop();
    pendingSelection = start(applySelect(btn));
}

Routine itemManager::applySelect(Ref<Button> target)
{
    // Waits in real time, so the focus also moves while the game's time stands still.
    co_await realSeconds(focusDelay);
    target->select();
}
