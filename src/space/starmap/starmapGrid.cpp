// The window of stars on the map page, and panning it.

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "planet/names/nameGenerator.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapManager.h"
#include "space/starmap/starmapStar.h"
#include "space/system/solarsystemManager.h"
#include "story/progress/storyManager.h"
#include "ui/buttons/ButtonManager.h"

namespace {

constexpr int rows = 5;
constexpr int columns = 8;
constexpr int centerRow = rows / 2;
constexpr int centerColumn = columns / 2;
// In the map's units.
constexpr float starDist = 32;
constexpr int jitter = 10;

// Panning ends where a cell of the grid would have other than four digits, and so might share its seed with a cell
// elsewhere. A ship that jumped past that edge may still pan back.
// The grid holds the columns from four left of its centre to three right of it, and the rows from two below to two
// above.
struct CenterSpan {
    int first, last;
};
constexpr CenterSpan columnCenters{StarCell::firstCharted + centerColumn,
                                   StarCell::lastCharted - (columns - 1 - centerColumn)};
constexpr CenterSpan rowCenters{StarCell::firstCharted + centerRow, StarCell::lastCharted - (rows - 1 - centerRow)};

constexpr float cellsPerSecond = 5;
constexpr float longestSwipeTime = 0.2f;
constexpr float shortestSwipePixels = 40;
constexpr float restAfterSwipe = 0.1f;

// Before its jitter, in the grid around `center`.
Vec3 placeOf(StarCell cell, StarCell center)
{
    return Vec3{static_cast<float>(cell.x - center.x) + 0.5f, static_cast<float>(cell.y - center.y), 0} * starDist;
}

Vec3 drawJitter()
{
    const int x = Random::range(-jitter, jitter);
    const int y = Random::range(-jitter, jitter);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

int beyondPanning(int center, CenterSpan span)
{
    return std::max({span.first - center, center - span.last, 0});
}

bool mayPan(StarCell from, StarCell to)
{
    return beyondPanning(to.x, columnCenters) <= beyondPanning(from.x, columnCenters) &&
           beyondPanning(to.y, rowCenters) <= beyondPanning(from.y, rowCenters);
}

void followKey(Key key, bool& request)
{
    if (Input::held(key))
        request = true;
    else if (Input::released(key))
        request = false;
}

bool isInSwipeArea(Vec2 point)
{
    const auto quarter = static_cast<float>(Screen::width() / 4);
    return point.x > quarter && point.x < quarter * 3 && point.y > static_cast<float>(Screen::height() / 3);
}

} // namespace

void starmapManager::generateMap(IntVector2 pos)
{
    UpdatePlayerLocator(pos);
    for (const Ref<starmapStar>& star : std::exchange(objects, {}))
        star->object().destroy();
    starParent->setLocalPosition(Vec3::zero);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            placeStar(pos, row, column);
    // The locator's own jitter is drawn without the name draws, so it would stand beside the ship's star until the next
    // selection moved it; it goes onto the star as soon as the grid shows it.
    snapLocatorToShipStar();
    canMove = true;

    drawOldWaypoints();
    if (drawQuestNow)
        drawQuestLines();
    drawLocationLines();
}

void starmapManager::placeStar(IntVector2 pos, int row, int column)
{
    SceneObject& icon = instantiateUnder(*starIcon, *starParent);
    const Ref<starmapStar> star = objects.emplace_back(icon.get<starmapStar>());
    star->setSolarInfo({pos.x + column - centerColumn, pos.y + row - centerRow});
    icon.setName(fmt::format("star{}", star->seed));
    if (row == 0 || row == rows - 1 || column == 0 || column == columns - 1)
        star->setUninteractable();
    // In controller mode, which A and D enter as the stick does, the focus is the selection: a pan ends with the middle
    // star selected and its cost, or the refusal, shown.
    if (star->starPos == pos && starmapController::controller && starmapController::controller->usingController)
        start(delayControllerSelect(star));

    Color& color = icon.get<Image>()->color;
    color = star->seed == shipSeed ? currentStarColor : starColor;
    if (star->starPos == storyManager::story()->getStoryPos())
        color = missionStarColor;

    // The name is drawn only to leave the generator where selecting the star does.
    Random::seed(star->seed);
    solarS->nameGen->getSystemName();
    icon.setLocalPosition(placeOf(star->starPos, pos) + drawJitter());
    const float size = Random::range(0.3f, 0.6f);
    icon.setLocalScale({size, size, 0});
}

void starmapManager::UpdatePlayerLocator(IntVector2 starmapPos)
{
    m_PlayerPosition->setSolarInfo(shipPos);
    Random::seed(shipPos.seed());
    m_PlayerPosition->object().setLocalPosition(placeOf(shipPos, starmapPos) + drawJitter());
}

void starmapManager::snapLocatorToShipStar()
{
    if (const Ref<starmapStar> star = starWithSeed(shipSeed))
        m_PlayerPosition->object().setLocalPosition(star->object().localPosition());
}

Ref<starmapStar> starmapManager::starWithSeed(int seed) const
{
    const auto found = std::ranges::find(objects, seed, [](const Ref<starmapStar>& star) { return star->seed; });
    return found == objects.end() ? nullptr : *found;
}

Routine starmapManager::delayControllerSelect(Ref<starmapStar> tempStar)
{
    co_await endOfFrame();
    if (!canMove || !tempStar || !tempStar->object().isActive())
        co_return;
    tempStar->setAsSelected();
    auto& focusKeeper = tempStar->button->object().add<ButtonManager>();
    focusKeeper.selectOnEnable = true;
    focusKeeper.RecheckForSelectOnEnabled();
}

void starmapManager::readPanKeys()
{
    followKey(Key::a, usingLeftArrow);
    followKey(Key::d, usingRightArrow);
    followKey(Key::w, usingUpArrow);
    followKey(Key::s, usingDownArrow);
}

// The map follows the finger: dragging left reveals the cells to the right.
void starmapManager::readSwipe()
{
    if (Input::pressed(MouseButton::left) && isInSwipeArea(Input::pointer()) && takesPanning()) {
        canSwipe = true;
        swipeCounter = 0;
        startSwipe = Input::pointer();
    }
    if (!canSwipe)
        return;
    swipeCounter += Time::delta();
    if (!Input::released(MouseButton::left))
        return;

    canSwipe = false;
    const Vec2 drag = Input::pointer() - startSwipe;
    if (swipeCounter >= longestSwipeTime || drag.length() <= shortestSwipePixels)
        return;
    swiped = true;
    if (std::abs(drag.x) > std::abs(drag.y))
        (drag.x < 0 ? usingRightArrow : usingLeftArrow) = true;
    else if (std::abs(drag.x) < std::abs(drag.y))
        (drag.y < 0 ? usingUpArrow : usingDownArrow) = true;
}

bool starmapManager::takesPanning() const
{
    return starMap->isActive() && !traveling && Time::scale() > 0;
}

void starmapManager::panAsRequested()
{
    const auto keepOnly = [this](const bool* kept) {
        for (bool* request : {&usingUpArrow, &usingDownArrow, &usingLeftArrow, &usingRightArrow})
            *request = request == kept;
    };
    // An arrow that is hidden while it is held never reports its release.
    if (!takesPanning())
        keepOnly(nullptr);
    if (!canMove)
        return;

    const std::pair<const bool*, IntVector2> pans[] = {
        {&usingUpArrow, {0, 1}}, {&usingDownArrow, {0, -1}}, {&usingLeftArrow, {-1, 0}}, {&usingRightArrow, {1, 0}}};
    for (const auto& [request, step] : pans) {
        const IntVector2 next{currentPos.x + step.x, currentPos.y + step.y};
        if (*request && mayPan(currentPos, next)) {
            keepOnly(request);
            currentPos = next;
            start(lerpMap(step));
        }
    }
    if (std::exchange(swiped, false)) {
        keepOnly(nullptr);
        start(resetCanSelect());
    }
}

Routine starmapManager::lerpMap(IntVector2 step)
{
    clearWaypoint();
    turnOffSelected();
    canMove = false;
    const Vec3 offset = Vec3{static_cast<float>(step.x), static_cast<float>(step.y), 0} * -starDist;
    const Vec3 gridStart = starParent->localPosition();
    const Vec3 locatorStart = m_PlayerPosition->object().localPosition();
    for (float t = 0; t < 1;) {
        t += Time::delta() * cellsPerSecond;
        starParent->setLocalPosition(gridStart + offset * clamp01(t));
        m_PlayerPosition->object().setLocalPosition(locatorStart + offset * clamp01(t));
        co_await endOfFrame();
    }
    generateMap(currentPos);
}

// The touch that ended a swipe selects nothing.
Routine starmapManager::resetCanSelect()
{
    canSelect = false;
    co_await seconds(restAfterSwipe);
    canSelect = true;
}
