// Moving through the pages and rows of the options with keys or a controller.

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/options/checkboxManager.h"
#include "ui/options/optionsManager.h"
#include "ui/options/sliderManager.h"

namespace {

constexpr int noRow = -1;
// Of the stick: beyond the first it acts, and within the second it is at rest.
constexpr float pushTilt = 0.25f;
constexpr float restTilt = 0.1f;

void tint(const optionsManager::optionControl& row, Color color)
{
    for (const Ref<Text>& text : row.texts)
        text->color = color;
    for (const Ref<Image>& image : row.images)
        image->color = color;
}

} // namespace

Component& optionsManager::optionControl::control() const
{
    if (button)
        return *button;
    if (checkbox)
        return *checkbox;
    // Nothing checks the slider, so a row must have at least one of the three.
    return *slider;
}

bool optionsManager::optionControl::isNavigable() const
{
    // A reference that is not set does not count against the row; one that is set must be active
    // and enabled.
    return (!slider || slider->isActiveAndEnabled()) && (!checkbox || checkbox->isActiveAndEnabled()) &&
           (!button || button->isActiveAndEnabled());
}

void optionsManager::selectPage(int num)
{
    // Set first, because rows() reads it in both calls at the end. The number must be a valid tab,
    // since rows() uses at(), which throws beyond the list.
    curPage = num;
    curIndex = 0;
    for (int index = 0; tab & each : tabs) {
        each.active = index++ == num;
        each.page->setActive(each.active);
    }
    sfxManager::playNamed("uiTab");
    selectOption(playerControls::player && controllerTypeManager::usingTouch ? noRow : 0);
    SetupPagePriorityAndActiveState();
}

void optionsManager::SetupPagePriorityAndActiveState()
{
    std::vector<optionControl*> navigable;
    for (optionControl& row : rows()) {
        row.IsActive = row.isNavigable();
        // A row left out keeps its old Priority, so a search by rank has to test IsActive as well.
        if (row.IsActive)
            navigable.push_back(&row);
    }
    // Ranks follow the height on the screen, not the list: rows listed at heights 300, 100 and 200
    // get priorities 0, 2 and 1. Rows of equal height keep their list order, because the sort is
    // stable.
    std::ranges::stable_sort(navigable, std::greater(),
                             [](const optionControl* row) { return row->control().object().position().y; });
    maxIndex = 0;
    for (optionControl* row : navigable)
        row->Priority = maxIndex++;
}

// The button on or around the row's control gets the focus, so the toolkit presses it on submit.
void optionsManager::selectOption(int num)
{
    curOption = num;
    targetSlider = nullptr;
    targetButton = nullptr;
    // Tinting the whole page clears the old highlight without having to know which row had it.
    for (const optionControl& row : rows())
        tint(row, idleColor);
    if (num < 0 || num >= countOf(rows()))
        return Focus::select(nullptr);

    const optionControl& row = rows()[static_cast<std::size_t>(num)];
    targetSlider = row.slider;
    targetButton = row.button;
    if (!row.isNavigable())
        Log::error("Should Skip This");
    tint(row, selectedColor);
    if (const auto around = row.control().object().getAbove<Button>())
        around->select();
}

void optionsManager::selectRowOf(const Component& control)
{
    const auto row = std::ranges::find(rows(), &control, [](const optionControl& each) { return &each.control(); });
    if (row == rows().end())
        return;
    // Taking over the row's rank lets the next step up or down start from the row that the pointer
    // used.
    curIndex = row->Priority;
    selectOption(static_cast<int>(row - rows().begin()));
}

// Turns a rank into a place in the list and moves curIndex along with it. With priorities 0, 2 and
// 1 and curIndex 0, a step down asks for rank 1, returns place 2 and leaves curIndex at 1.
int optionsManager::CheckForNextSelection(int a_Value, bool a_Up)
{
    const auto row = std::ranges::find_if(
        rows(), [=](const optionControl& each) { return each.IsActive && each.Priority == a_Value; });
    if (row == rows().end())
        return a_Value;
    curIndex += a_Up ? -1 : 1;
    return static_cast<int>(row - rows().begin());
}

void optionsManager::doSelectUp()
{
    // Set even at the top row, so a held stick is not tried again each frame.
    moved = true;
    if (curIndex > 0)
        selectOption(CheckForNextSelection(curIndex - 1, true));
}

void optionsManager::doSelectDown()
{
    moved = true;
    // maxIndex is the number of reachable rows, so the last rank is one less.
    if (curIndex < maxIndex - 1)
        selectOption(CheckForNextSelection(curIndex + 1, false));
}

void optionsManager::readInput()
{
    // Returning here keeps the same frame from changing tabs or moving a slider on a closed
    // screen.
    if (Input::pressed("Pause") || Input::pressed("Cancel") || Input::pressed("UICancel"))
        return turnOffOptions();
    if (Input::pressed("TabRight") && curPage < countOf(tabs) - 1)
        selectPage(curPage + 1);
    if (Input::pressed("TabLeft") && curPage > 0)
        selectPage(curPage - 1);
    // A panel that was open over the options took the focus with it.
    if (!Focus::selected() && !controllerTypeManager::usingTouch)
        selectOption(std::max(curOption, 0));

    moveSelection(Input::axis("UIVertical"));
    if (Input::pressed("UISubmit") && targetButton)
        Log::error("On submit called for button [{}]", targetButton->description());
    moveSelectedSlider(Input::axis("UIHorizontal"));
}

void optionsManager::moveSelection(float tilt)
{
    // One push moves one row: after a tilt of 0.5, the stick must fall below 0.1 before another
    // push counts, so a wobble around 0.25 does not repeat the move.
    if (moved)
        moved = std::abs(tilt) >= restTilt;
    else if (tilt > pushTilt)
        doSelectUp();
    else if (tilt < -pushTilt)
        doSelectDown();
}

void optionsManager::moveSelectedSlider(float tilt)
{
    // A held tilt slides on each frame, while the sound and the save wait for the stick to rest.
    // Between 0.1 and 0.25 the slider stands still and the edit stays open. The end does not ask
    // for targetSlider, so it also comes after the selection has moved to a row without one.
    if (targetSlider && std::abs(tilt) > pushTilt) {
        updatingSlider = true;
        if (tilt > 0)
            targetSlider->increaseValue();
        else
            targetSlider->decreaseValue();
    } else if (updatingSlider && std::abs(tilt) < restTilt) {
        updatingSlider = false;
        endUpdatingValue();
    }
}
