/*
 * Moves accepted side missions forward and closes them, either with a reward or as failed. A step
 * is looked up by progress id and stops at the goal; from there completion goes by name, which is
 * what the catalogue and the events use. Completion tells the listeners first, then marks, pays,
 * removes and saves, so the mission is still in the accepted list while its success is announced.
 * A failure removes the entry before announcing it.
 */
#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "foundation/saves/saveManager.h"
#include "platform/achievements/achievements.h"
#include "story/missions/missionNotice.h"
#include "story/missions/sideMissionManager.h"
#include "story/missions/sideMissionTimer.h"
#include "ui/audio/sfxManager.h"

namespace {

constexpr float completedBannerTime = 2.5f;
// Until the banner has gone.
constexpr float rewardNoticeDelay = 4.5f;
constexpr float rewardNoticeTime = 2;

} // namespace

sideMissionManager::savedMission* sideMissionManager::acceptedById(const std::string& id)
{
    const auto found = std::ranges::find(savedMissions, id, &savedMission::progressId);
    return found == savedMissions.end() ? nullptr : &*found;
}

sideMissionManager::savedMission* sideMissionManager::addStep(const std::string& id)
{
    savedMission* mission = acceptedById(id);
    // An entry at its goal stays there: with 5 needed, 4 becomes 5 and a further step leaves 5. A
    // stored 7 would be brought back to 5.
    if (mission)
        mission->currentProgress = mission->isAtGoal() ? mission->progressNeeded : mission->currentProgress + 1;
    return mission;
}

void sideMissionManager::updateMissionProgress(const std::string& id)
{
    const savedMission* mission = addStep(id);
    if (!mission)
        return;
    // complete() takes the name by value, since it removes the entry that owns this string.
    if (mission->isAtGoal() && !mission->requiresReturnToNPC)
        complete(mission->name);
    else
        saveMissions();
}

bool sideMissionManager::updateMissionProgressWithCompleteCheck(const std::string& id)
{
    const savedMission* mission = addStep(id);
    if (!mission)
        return false;
    // Steps that fall short leave `forceComplete` set, so it waits for the step that completes a
    // mission.
    if (!mission->isAtGoal() || (mission->requiresReturnToNPC && !forceComplete)) {
        saveMissions();
        return false;
    }
    forceComplete = false;
    complete(mission->name);
    return true;
}

void sideMissionManager::applyCompletedMission(const std::string& id)
{
    const savedMission* mission = acceptedById(id);
    if (!mission)
        return;
    // No step is added here. A mission at its goal completes even if it needs a return, which
    // updateMissionProgress() leaves open.
    if (mission->isAtGoal())
        complete(mission->name);
    else if (!mission->requiresReturnToNPC)
        saveMissions();
}

sideMissionManager::TurnIn sideMissionManager::currentMissionNeedsNPCCompletion(const std::string& name) const
{
    const auto mission = std::ranges::find(savedMissions, name, &savedMission::name);
    if (mission == savedMissions.end() || !mission->requiresReturnToNPC)
        return TurnIn::notNeeded;
    return mission->isAtGoal() ? TurnIn::ready : TurnIn::notYet;
}

void sideMissionManager::failMission(std::string name)
{
    // Removed first, so a listener that asks finds the mission no longer accepted and can offer it
    // again.
    removeSavedMission(name);
    showMissionNotice("Mission Failed: " + name);
    missionFailedEvent(name);
    sfxManager::playNamed("uiPositive");
}

void sideMissionManager::complete(std::string name)
{
    setCompletePref(name);
    applyReward(name);
    removeSavedMission(name);
    // Once more, for a name that was no longer in the list.
    saveMissions();
}

void sideMissionManager::setCompletePref(const std::string& curName)
{
    missionSucceededEvent(curName);
    const sideMission* mission = catalogued(curName);
    if (!mission)
        return;
    // A mark still at 0 means a first completion, so repeating a mission doesn't count towards the
    // achievement again.
    if (saveManager::GetInt(mission->completedPref) == 0)
        achievements::UpdateAchievementStatus(achievements::AchievementID::SIDE_SWIPER, 1);
    saveManager::SetInt(mission->completedPref, 1);
}

void sideMissionManager::applyReward(const std::string& missionName)
{
    if (sideMissionTimer::timer)
        sideMissionTimer::timer->usingTimer = false;
    // Of two with one name, the last pays.
    const std::vector<sideMission> all = getAllMissions();
    const auto mission = std::ranges::find(all.rbegin(), all.rend(), missionName, &sideMission::name);
    if (mission == all.rend())
        return;

    showMissionBanner("Side Mission Completed", missionName, completedBannerTime, completedMission);
    // A mission without a reward still gets its banner.
    if (mission->reward == rewardType::none)
        return;
    if (mission->reward == rewardType::chunks)
        chunksManager::chunks += mission->rewardQuantity;
    else if (resourcesPage::resource)
        resourcesPage::resource->addResource(mission->rewardName(), mission->rewardQuantity);
    start(delayNotifyReward(mission->rewardName(), mission->rewardQuantity));
}

// The text is held by value because the routine resumes after its caller's string is gone.
Routine sideMissionManager::delayNotifyReward(std::string result, int quantity)
{
    co_await seconds(rewardNoticeDelay);
    showMissionNotice(fmt::format("+{} {}", quantity, result), rewardNoticeTime);
}
