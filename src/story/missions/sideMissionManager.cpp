/*
 * Keeps the catalogue of side missions, split into a general and a station list, beside the list
 * of accepted ones, and answers what can be offered, what is active and what is completed.
 * Catalogue entries are found by name, accepted ones by name or progressId, and completion is read
 * from the save under completedPref. Accepting and removing a mission both change savedMissions
 * and then call saveMissions; any new code that changes the list has to do the same.
 */
#include "story/missions/sideMissionManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "foundation/saves/saveManager.h"
#include "planet/props/scenePropsManager.h"
#include "story/missions/missionNotice.h"
#include "story/missions/sideMissionTimer.h"
#include "story/progress/storyManager.h"

namespace {

const Registered<sideMissionManager> registered;

// Bounds the search in getRandomMission, which would otherwise never end when no mission
// qualifies.
constexpr int mostDraws = 25000;
constexpr float acceptedBannerTime = 1.5f;

} // namespace

void sideMissionManager::sideMission::describe(Type<sideMission>& type)
{
    using T = sideMission;
    type.field("name", &T::name)
        .field("description", &T::description)
        .field("completedDescription", &T::completedDescription)
        .field("location", &T::location)
        .field("progressId", &T::progressId)
        .field("progressName", &T::progressName)
        .field("progressNeeded", &T::progressNeeded)
        .field("requiredStoryId", &T::requiredStoryId)
        .field("staticPlanetOnly", &T::staticPlanetOnly)
        .field("requiresReturnToNPC", &T::requiresReturnToNPC)
        .field("multipleChoiceMission", &T::multipleChoiceMission)
        .field("multipleChoiceQuestion", &T::multipleChoiceQuestion)
        .field("choice1Answer", &T::choice1Answer)
        .field("choice2Answer", &T::choice2Answer)
        .field("choice3Answer", &T::choice3Answer)
        .field("correctAnswer", &T::correctAnswer)
        .field("reward", &T::reward)
        .field("cost", &T::cost)
        .field("rewardQuantity", &T::rewardQuantity)
        .field("completedPref", &T::completedPref)
        .field("checkSpawnStructure", &T::checkSpawnStructure);
}

std::string sideMissionManager::sideMission::rewardName() const
{
    const std::string word(enumName(reward));
    // Raises only the first letter, so "gold" would become "Gold". The name must not be empty, as
    // substr(1) throws on an empty string.
    return toUpper(word.substr(0, 1)) + word.substr(1);
}

void sideMissionManager::describe(Type<sideMissionManager>& type)
{
    using T = sideMissionManager;
    type.field("sideMissions", &T::sideMissions)
        .field("stationMissions", &T::stationMissions)
        .field("startedMission", &T::startedMission)
        .field("completedMission", &T::completedMission)
        .field("catFace", &T::catFace);
}

void sideMissionManager::onEnable()
{
    LoadMissions();
    // Registered under this, the key by which onDisable removes it. Without the removal a disabled
    // manager would still be called.
    missionFailedEvent.add(this, &sideMissionManager::OnFailEvent);
}

void sideMissionManager::onDisable()
{
    missionFailedEvent.remove(this);
}

void sideMissionManager::OnFailEvent(const std::string& name)
{
    // Every failure is passed on with its name, and the timer itself decides whether it is
    // concerned.
    if (sideMissionTimer::timer)
        sideMissionTimer::timer->checkTurnOff(name);
}

const sideMissionManager::sideMission* sideMissionManager::getRandomMission(locationType type) const
{
    if (sideMissions.empty()) {
        Log::warning("There are no side missions!");
        return nullptr;
    }
    const auto& catalogue = type == locationType::station ? stationMissions : sideMissions;
    // Draws blindly and tests afterwards, so the same mission can come up many times. A null
    // result means that no draw qualified, which callers must handle. The pointer leads into the
    // catalogue and is good only while that list is unchanged.
    for (int draw = 0; draw < mostDraws && !catalogue.empty(); ++draw) {
        const sideMission& mission = Random::pick(catalogue);
        // A requiredStoryId equal to the current one is enough: a mission that requires 4 is
        // offered from 4 onwards. Any completedPref other than 0 rules it out.
        if (!mission.staticPlanetOnly && mission.requiredStoryId <= storyManager::storyId &&
            saveManager::GetInt(mission.completedPref) == 0)
            return &mission;
    }
    Log::warning("Not able to find valid side mission!");
    return nullptr;
}

// The general list is searched first, so it wins if both hold the name. A miss is silent here
// because each caller logs its own message.
const sideMissionManager::sideMission* sideMissionManager::catalogued(const std::string& name) const
{
    for (const auto* catalogue : {&sideMissions, &stationMissions})
        if (const auto found = std::ranges::find(*catalogue, name, &sideMission::name); found != catalogue->end())
            return &*found;
    return nullptr;
}

const sideMissionManager::sideMission* sideMissionManager::getSpecificMission(const std::string& name) const
{
    const sideMission* mission = catalogued(name);
    if (!mission)
        Log::warning("Didn't find specific mission with name: {}", name);
    return mission;
}

std::vector<sideMissionManager::sideMission> sideMissionManager::getAllMissions() const
{
    // A copy that callers may keep or change. Station missions come last, so the mission log,
    // which walks it backwards, shows them first.
    std::vector<sideMission> all = sideMissions;
    all.insert(all.end(), stationMissions.begin(), stationMissions.end());
    return all;
}

bool sideMissionManager::missionExists(const std::string& missionName) const
{
    return std::ranges::count(sideMissions, missionName, &sideMission::name) > 0;
}

bool sideMissionManager::isMissionCompleted(const std::string& nme) const
{
    const sideMission* mission = catalogued(nme);
    if (!mission)
        Log::error("Did not find mission: {}. Returning complete state as false.", nme);
    // An unknown mission counts as not completed, and its key is never read.
    return mission && saveManager::GetInt(mission->completedPref) == 1;
}

std::vector<std::string> sideMissionManager::getAllActiveMissionNames() const
{
    // The names are copies in the order of acceptance, so the spawners can shuffle them without
    // disturbing savedMissions.
    std::vector<std::string> names;
    for (const savedMission& mission : savedMissions)
        names.push_back(mission.name);
    return names;
}

bool sideMissionManager::isMissionActive(const std::string& missionName) const
{
    // Only accepted missions are searched, so a name missing from the catalogue simply gives
    // false.
    return std::ranges::count(savedMissions, missionName, &savedMission::name) > 0;
}

bool sideMissionManager::isMissionActiveById(const std::string& progressId) const
{
    // One match is enough; several accepted missions may share a progressId.
    return std::ranges::count(savedMissions, progressId, &savedMission::progressId) > 0;
}

void sideMissionManager::addNewMission(const sideMission& newMission)
{
    // Assigning through the base copies just the terms that both types share. Whatever
    // savedMission adds of its own keeps its initial value.
    static_cast<MissionTerms&>(savedMissions.emplace_back()) = newMission;
    Log::info("{}", newMission.name);
    // A mission that asks at once only goes without the banner; its structure and the save below
    // still follow.
    if (!newMission.asksAtOnce())
        showMissionBanner("Side Mission Accepted", newMission.name, acceptedBannerTime, startedMission);
    // Structure nodes draw among the accepted missions once, shortly after they start, so a
    // mission accepted later has to be announced by name.
    if (const auto props = scenePropsManager::props())
        props->spawnQuestStructure(newMission.name);
    saveMissions();
}

void sideMissionManager::removeSavedMission(std::string name)
{
    // Removes the first entry of that name and keeps the order of the rest. Pointers and
    // references into savedMissions do not survive the erase. The list is saved even when nothing
    // was found.
    const auto found = std::ranges::find(savedMissions, name, &savedMission::name);
    if (found == savedMissions.end())
        Log::warning("Didn't find mission to remove!");
    else
        savedMissions.erase(found);
    saveMissions();
}
