// The lines on the map: the selection, the travel history, and the routes to the mission and to a logged location.

#include "engine/widgets/Graphic.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"
#include "space/starmap/starmapManager.h"
#include "space/starmap/starmapStar.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"

namespace {

constexpr Color historyColor{0, 0.243f, 0.309f, 0.4f};
constexpr Color questColor{0, 1, 0, 0.3f};
constexpr Color locationColor{1, 0, 1, 0.3f};

// In a line image's own units.
constexpr float lineUnitsPerMapUnit = 2.5f;
constexpr float lineThickness = 2;

constexpr float selectionGrowthRate = 8;
constexpr float segmentsPerSecond = 3;

float lengthOf(const Image& line)
{
    return line.get<Widget>()->size().x;
}

void setLength(const Image& line, float length)
{
    line.get<Widget>()->setSize({length, lineThickness});
}

// Diagonally until one coordinate matches, then straight.
StarCell stepTowards(StarCell from, StarCell target)
{
    return {from.x + clampInt(target.x - from.x, -1, 1), from.y + clampInt(target.y - from.y, -1, 1)};
}

} // namespace

void starmapManager::drawWaypoint(Image& targetLine, Vec3 start, Vec3 end, Color color)
{
    const Vec3 span = end - start;
    const float length = span.length() * lineUnitsPerMapUnit;
    const bool grows = &targetLine == waypointLine.get();
    // Only the selection line sets the width it grows to: the history and the routes are drawn again with every grid,
    // also the one the mission reveal builds under a star still selected, whose line would otherwise shrink away.
    destSize = grows ? length : destSize;
    setLength(targetLine, grows ? 0 : length);
    targetLine.color = color;
    targetLine.get<Widget>()->setPivot({0, 0.5f});

    SceneObject& line = targetLine.object();
    line.setLocalPosition(start);
    line.setLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * radToDeg});
    line.setSiblingIndex(0);
}

bool starmapManager::drawBetween(Image& line, IntVector2 from, IntVector2 to, Color color)
{
    const Ref<starmapStar> first = starWithSeed(from.seed());
    const Ref<starmapStar> second = starWithSeed(to.seed());
    if (first && second)
        drawWaypoint(line, first->object().localPosition(), second->object().localPosition(), color);
    else
        setLength(line, 0);
    return first && second;
}

void starmapManager::growWaypointLine()
{
    setLength(*waypointLine, lerp(lengthOf(*waypointLine), destSize, Time::delta() * selectionGrowthRate));
}

void starmapManager::clearWaypoint()
{
    destSize = 0;
    setLength(*waypointLine, 0);
}

void starmapManager::addOldWaypoint(const waypoint& newWaypoint)
{
    if (const Ref<SceneObject> dropped = oldPath.back().line)
        dropped->destroy();
    oldPath.pop_back();
    oldPath.insert(oldPath.begin(), newWaypoint);
    if (saveSystem::saveSys)
        saveSystem::saveSys->SaveOldWaypoints();
}

void starmapManager::drawOldWaypoints()
{
    // A jump gets its line the first time both its stars are on the grid; until then it has nothing to hide.
    for (waypoint& jump : oldPath) {
        if (!jump.line && starWithSeed(jump.start.seed()) && starWithSeed(jump.end.seed()))
            jump.line = instantiateUnder(waypointLine->object(), *waypointLine->object().parent());
        if (jump.line)
            drawBetween(*jump.line->get<Image>(), jump.start, jump.end, historyColor);
    }
}

void starmapManager::clearOldWaypoints()
{
    for (const waypoint& jump : oldPath)
        if (jump.line)
            setLength(*jump.line->get<Image>(), 0);
}

void starmapManager::drawRoute(IntVector2 target, const std::vector<Ref<Image>>& lines, Color color)
{
    for (const Ref<Image>& line : lines)
        setLength(*line, 0);
    auto line = lines.begin();
    for (IntVector2 cell = shipPos; cell != target && line != lines.end(); cell = stepTowards(cell, target))
        if (drawBetween(**line, cell, stepTowards(cell, target), color))
            ++line;
}

void starmapManager::drawQuestLines()
{
    drawRoute(storyManager::story()->getStoryPos().value_or(shipPos), questLines, questColor);
    questSizes.clear();
    // A grid built during the reveal hides only the segments still to come; those already grown stay.
    for (const Ref<Image>& line : questLines) {
        questSizes.push_back(lengthOf(*line));
        if (animatingQuestLines && countOf(questSizes) > questLineCount)
            setLength(*line, 0);
    }
}

void starmapManager::drawLocationLines()
{
    if (locationTarget != IntVector2{})
        drawRoute(locationTarget, locationLines, locationColor);
}

void starmapManager::setTargetLocation(IntVector2 targetLoc)
{
    locationTarget = targetLoc;
    drawLocationLines();
}

Routine starmapManager::delayUpdateMission()
{
    co_await seconds(1.5f);
    // Opening the page twice in that time announces the route once, and a jump puts it off.
    if (storyManager::story()->doWaypointAnimation != 1 || traveling)
        co_return;
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->showDialogue(catFace, "Meow.2", "Mission waypoint updated.", 2.5f, updateSound);
    animatingQuestLines = true;
    drawQuestNow = true;
    // The marker and the selection line belong to the grid that is replaced.
    if (currentPos != shipPos) {
        clearWaypoint();
        turnOffSelected();
    }
    currentPos = shipPos;
    generateMap(currentPos);
    saveManager::SetInt("doWayPointAnimation", 0);
    storyManager::story()->doWaypointAnimation = 0;
    co_await revealQuestLines();
}

Routine starmapManager::revealQuestLines()
{
    co_await seconds(0.25f);
    for (; questLineCount < countOf(questLines); ++questLineCount) {
        for (float lineGoTime = 0; lineGoTime < 1;) {
            co_await nextFrame();
            lineGoTime += Time::delta() * segmentsPerSecond;
            setLength(*questLines[questLineCount], lerp(0, questSizes[questLineCount], lineGoTime));
        }
    }
    animatingQuestLines = false;
    questLineCount = 0;
}
