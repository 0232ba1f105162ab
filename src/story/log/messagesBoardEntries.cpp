/*
 * Fills the mission log and writes its story progress line. refreshMissions turns story steps,
 * side missions and recommended tasks into one entry type and lists them in a fixed order: the
 * current story step, accepted side missions, one recommendation, completed side missions,
 * finished story steps. updateBoxes runs last, once the list is whole. Without a storyManager the
 * old list stays as it was.
 */
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "story/log/messagesBoard.h"
#include "story/missions/sideMissionManager.h"
#include "story/progress/storyManager.h"

#include <ranges>

namespace {

using Entries = std::vector<messagesBoard::mission>;

messagesBoard::mission entryOf(const storyManager::staticPlanet& step, bool completed)
{
    return {.title = step.questName,
            .description = step.questDescription,
            .planetName = step.planetName,
            .systemName = step.systemName,
            .storyId = completed ? -1 : step.storyId,
            .storyMission = true,
            .completed = completed,
            .mapPos = step.systemLocation};
}

// A template, because accepted and catalogued missions are separate types that share these field
// names. The status text travels in systemName, and mapPos holds a default cell instead of being
// empty.
template <class SideMission>
messagesBoard::mission entryOf(const SideMission& side, const std::string& status, bool completed)
{
    return {.title = side.name,
            .description = side.description,
            .planetName = side.location,
            .systemName = status,
            .sideMission = true,
            .completed = completed,
            .mapPos = StarCell{}};
}

// These two return how many they added.
int addAcceptedMissions(Entries& entries)
{
    const auto manager = sideMissionManager::manager();
    if (!manager)
        return 0;
    const auto& accepted = manager->getSavedMissions();
    // New missions are appended when accepted, so walking backwards puts the latest one first.
    for (const auto& side : accepted | std::views::reverse) {
        const std::string progress =
            fmt::format("Progress: {}/{} {}", side.currentProgress, side.progressNeeded, side.progressName);
        entries.push_back(entryOf(side, progress, false));
    }
    return countOf(accepted);
}

int addCompletedMissions(Entries& entries)
{
    const auto manager = sideMissionManager::manager();
    if (!manager)
        return 0;
    // The list already holds other entries, so the result is a difference: 4 entries before and 6
    // after give 2.
    const int before = countOf(entries);
    const auto catalogue = manager->getAllMissions();
    for (const auto& side : catalogue | std::views::reverse)
        if (saveManager::GetInt(side.completedPref) > 0)
            entries.push_back(entryOf(side, "Completed Side Mission", true));
    return countOf(entries) - before;
}

void addRecommendation(Entries& entries, const std::vector<messagesBoard::recommend>& tasks)
{
    // The first task in list order whose key reads 0 wins, and at most one is added. Its entry
    // sets none of the three flags, which tells it apart from story and side missions.
    const auto open =
        std::ranges::find_if(tasks, [](const auto& t) { return saveManager::GetInt(t.requiredPref) == 0; });
    if (open != tasks.end())
        entries.push_back({.title = open->title, .description = open->description, .systemName = open->systemName});
}

} // namespace

void messagesBoard::refreshMissions()
{
    const Ref<storyManager> story = storyManager::story();
    if (!story)
        return;
    story->updateStoryId();
    const int current = story->getCurrentNumber();

    missions.clear();
    // Assigning instead of appending keeps at most one current step, the last match. It would wipe
    // whatever was added earlier, so it has to come before the calls below.
    for (const auto& step : story->getAllStories())
        if (step.storyId == current)
            missions = {entryOf(step, false)};
    const int accepted = addAcceptedMissions(missions);
    addRecommendation(missions, recommended);
    const int completed = addCompletedMissions(missions);
    // Steps beyond the current number are not listed at all.
    for (const auto& step : story->getAllStories() | std::views::reverse)
        if (step.storyId < current)
            missions.push_back(entryOf(step, true));

    Log::info("Saved mission count: {} | Completed mission count: {}", accepted, completed);
    updateBoxes();
}

void messagesBoard::getStoryProgress()
{
    const Ref<storyManager> story = storyManager::story();
    if (!story)
        return Log::error("Cannot get story progress because storyManager.story is null.");
    const float percent = story->getStoryProgress();
    // Whole values lose the decimal: 40 gives "40%", 37.5 gives "37.5%" and 33.33 gives "33.3%".
    const int decimals = percent == std::floor(percent) ? 0 : 1;
    storyProgress->text = fmt::format("Story Progress: {:.{}f}%", percent, decimals);
}
