/*
 * Fills the message board with missions, page by page, and shows the chosen one in a detail panel
 * with the buttons that suit it. Enabling the board starts open, which refreshes the list, selects
 * the first box and gives it the focus if nothing active has it. updateBoxes copies the current
 * page's entries into the boxes and updatePanel reads the selected box, so the boxes must be
 * filled before the panel. updateBoxes also resets the frames, which updatePanel then colours for
 * the choice. Paging and abandoning go back to the first box.
 */
#include "story/log/messagesBoard.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "space/starmap/starmapManager.h"
#include "story/missions/sideMissionManager.h"
#include "story/progress/storyManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<messagesBoard, openMessages> registered;

constexpr Color selectedFrame{0, 0.5f, 1, 1};

// These index the icons list, so its entries must keep this order: story, side mission,
// recommended, completed.
enum Icon : std::size_t { storyIcon, sideMissionIcon, recommendedIcon, completedIcon };

void playSound(const std::string& name)
{
    if (const auto sfx = sfxManager::sfx())
        sfx->PlayOneShotName(name);
}

void write(const Ref<Text>& label, std::string text, Color color = Color::white)
{
    label->text = std::move(text);
    label->color = color;
}

void paintFrame(const messagesBoard::messageBox& box, Color color)
{
    for (const Ref<Image>& line : box.lines)
        line->color = color;
}

// The result is a key for enablePanelButtonFor, and the two must use the same words. An open story
// mission gets "location" on the star map and "gen" elsewhere.
std::string_view buttonBarFor(const messagesBoard::mission& entry)
{
    if (Scenes::current() != "starmap")
        return entry.sideMission && !entry.completed ? "abandon" : "gen";
    return entry.sideMission ? "abandon" : entry.storyMission ? "location" : "gen";
}

} // namespace

void messagesBoard::messageBox::describe(Type<messageBox>& type)
{
    type.field("title", &messageBox::title)
        .field("description", &messageBox::description)
        .field("lines", &messageBox::lines)
        .field("icon", &messageBox::icon)
        .field("button", &messageBox::button);
}

void messagesBoard::recommend::describe(Type<recommend>& type)
{
    type.field("title", &recommend::title)
        .field("description", &recommend::description)
        .field("systemName", &recommend::systemName)
        .field("requiredPref", &recommend::requiredPref);
}

void messagesBoard::describe(Type<messagesBoard>& type)
{
    type.field("panelTitle", &messagesBoard::panelTitle)
        .field("panelDescription", &messagesBoard::panelDescription)
        .field("panelLocation", &messagesBoard::panelLocation)
        .field("storyProgress", &messagesBoard::storyProgress)
        .field("recommended", &messagesBoard::recommended)
        .field("boxes", &messagesBoard::boxes)
        .field("icons", &messagesBoard::icons)
        .field("upArrow", &messagesBoard::upArrow)
        .field("downArrow", &messagesBoard::downArrow)
        .field("upArrowButton", &messagesBoard::upArrowButton)
        .field("downArrowButton", &messagesBoard::downArrowButton)
        .field("genBottom", &messagesBoard::genBottom)
        .field("starmapBottom", &messagesBoard::starmapBottom)
        .field("abandonBottom", &messagesBoard::abandonBottom)
        .field("missionColor", &messagesBoard::missionColor)
        .field("sideMissionColor", &messagesBoard::sideMissionColor)
        .field("recommendedColor", &messagesBoard::recommendedColor)
        .field("completedColor", &messagesBoard::completedColor)
        .state("curPage", &messagesBoard::curPage)
        .state("curPanel", &messagesBoard::curPanel)
        .message("setBoardState", &messagesBoard::setBoardState)
        .message("pressedBox", &messagesBoard::pressedBox)
        .message("doUpArrow", &messagesBoard::doUpArrow)
        .message("doDownArrow", &messagesBoard::doDownArrow)
        .message("clickedShowMap", &messagesBoard::clickedShowMap)
        .message("clickedAbandon", &messagesBoard::clickedAbandon);
}

void messagesBoard::onEnable()
{
    start(open());
}

Routine messagesBoard::open()
{
    co_await endOfFrame();
    setBoardState(true);
    getStoryProgress();
    // A focus left on the page that the tabs have just hidden is gone by the next frame, so it counts as none.
    if (const Ref<SceneObject> held = Focus::selected(); !held || !held->isActive())
        selectedBox().button->select();
}

void messagesBoard::setBoardState(bool state)
{
    // The board and the star map's dashboard take turns: one is switched on as the other goes off.
    if (const auto starmap = starmapManager::manager())
        starmap->setDashboardUIState(!state);
    if (!state)
        return playSound("uiSelect");
    refreshMissions();
    updatePanel(0);
    updateArrows();
}

void messagesBoard::updateBoxes()
{
    // With 4 boxes, page 2 starts at entry 8; if there are 10 missions, two boxes are filled and
    // two are blanked.
    std::size_t index = boxes.size() * static_cast<std::size_t>(curPage);
    for (messageBox& box : boxes) {
        const bool filled = index < missions.size();
        // The box keeps its own copy, so the buttons act on what it shows even after the list has
        // changed.
        box.currentMission = filled ? std::optional(missions[index++]) : std::nullopt;
        box.button->interactable = filled;
        box.button->get<Image>()->color = filled ? Color::white : Color::clear;
        paintFrame(box, filled ? Color::white : Color::clear);
        box.icon->color = Color::clear;
        box.title->text.clear();
        box.description->text.clear();
        if (filled)
            fillBox(box, *box.currentMission);
    }
}

void messagesBoard::fillBox(messageBox& box, const mission& entry) const
{
    const auto show = [&](const char* title, const std::string& description, Icon icon) {
        // Recommended tasks keep white words and colour only the icon.
        const Color words = icon == recommendedIcon ? Color::white : colorOf(entry);
        write(box.title, title, words);
        write(box.description, description, words);
        box.icon->sprite = icons.at(icon);
        box.icon->color = colorOf(entry);
    };
    // A finished entry is recognised first, so a completed story or side mission shows as
    // completed. colorOf tests in the same order, which keeps label and colour in step.
    if (entry.completed)
        show("Completed", entry.title, completedIcon);
    else if (entry.storyMission)
        show("Current Mission", entry.systemName + " System - " + entry.planetName, storyIcon);
    else if (entry.sideMission)
        show("Side Mission -", entry.title, sideMissionIcon);
    else
        show("A Recommended Task -", entry.title, recommendedIcon);
}

Color messagesBoard::colorOf(const mission& entry) const
{
    if (entry.completed)
        return completedColor;
    return entry.storyMission ? missionColor : entry.sideMission ? sideMissionColor : recommendedColor;
}

void messagesBoard::pressedBox(int num)
{
    // Refilling turns the frame of the box chosen before back to white; otherwise two would look
    // selected.
    updateBoxes();
    playSound("uiSelect");
    updatePanel(num);
}

void messagesBoard::updatePanel(int num)
{
    curPanel = num;
    // An empty box can be selected too, for instance box 0 when there are no missions; the panel
    // is then blank and has no button bar.
    if (!selectedBox().currentMission) {
        enablePanelButtonFor("none");
        for (const Ref<Text>& label : {panelTitle, panelDescription, panelLocation})
            label->text.clear();
        return;
    }
    const mission& entry = *selectedBox().currentMission;
    enablePanelButtonFor(buttonBarFor(entry));

    std::string description = entry.description;
    // Zero is a valid story id; a negative one means there is no log text to add.
    if (entry.storyId >= 0)
        description += "\n\n" + saveManager::GetString(storyManager::logLineKey(entry.storyId));
    write(panelTitle, entry.title, colorOf(entry));
    write(panelDescription, description, entry.completed ? completedColor : Color::white);
    // A side mission's systemName is shown as it stands, while for the others "Liqyme" becomes
    // "Liqyme System".
    write(panelLocation, entry.sideMission ? entry.systemName : entry.systemName + " System", colorOf(entry));
    paintFrame(selectedBox(), selectedFrame);
}

void messagesBoard::enablePanelButtonFor(std::string_view nme)
{
    genBottom->setActive(nme == "gen");
    starmapBottom->setActive(nme == "location");
    abandonBottom->setActive(nme == "abandon");
}

void messagesBoard::doUpArrow()
{
    checkArrows = true;
    if (curPage > 0)
        turnPage(-1, "uiUpArrow");
}

void messagesBoard::doDownArrow()
{
    checkArrows = true;
    if (hasNextPage())
        turnPage(1, "uiDownArrow");
}

void messagesBoard::turnPage(int by, const std::string& sound)
{
    // Both callers have checked that the page exists, so curPage is not tested here.
    curPage += by;
    updateBoxes();
    // The panel's buttons act on the selected box, so the panel must show what that holds now.
    updatePanel(0);
    updateArrows();
    playSound(sound);
}

void messagesBoard::updateArrows()
{
    upArrow->setActive(curPage > 0);
    downArrow->setActive(hasNextPage());
    // Only an arrow press asks for this check, and the exchange uses the request up. On reaching
    // the first or last page the pressed arrow has just been hidden, so the focus moves to the
    // other: going down from the first of two pages selects the up arrow. On a middle page nothing
    // moves.
    if (std::exchange(checkArrows, false) && (curPage == 0 || !hasNextPage()))
        start(doArrowCheck(hasNextPage() ? downArrowButton : upArrowButton));
}

Routine messagesBoard::doArrowCheck(Ref<Button> remaining)
{
    co_await nextFrame();
    remaining->select();
}

void messagesBoard::clickedShowMap()
{
    const auto starmap = starmapManager::manager();
    const std::optional<mission> entry = selectedBox().currentMission;
    // An entry without a map position has nowhere to point, so the press does nothing.
    if (!starmap || !entry || !entry->mapPos)
        return;
    starmap->setTargetLocation(*entry->mapPos);
    starmap->showSystemOnMap(*entry->mapPos);
    setBoardState(false);
    if (uiManager::manager)
        uiManager::manager->turnOffInventory(true);
}

void messagesBoard::clickedAbandon()
{
    playSound("uiSelect");
    const std::optional<mission> entry = selectedBox().currentMission;
    const auto manager = sideMissionManager::manager();
    if (!entry || !entry->sideMission || !manager)
        return;
    manager->removeSavedMission(entry->title);
    refreshMissions();
    updatePanel(0);
    updateArrows();
    // The abandon bar may have gone with the mission, so the focus goes to the first box.
    selectedBox().button->select();
}

void openMessages::describe(Type<openMessages>& type)
{
    type.field("delay", &openMessages::delay).message("clickedButton", &openMessages::clickedButton);
}

Routine openMessages::clickedButton()
{
    // The manager is checked after the wait, since it may have gone in the meantime.
    co_await seconds(delay);
    if (uiManager::manager)
        uiManager::manager->turnOnInventory(0);
}
