/*
 * Keeps the accepted missions in the save store and reads them back. The whole list is written as
 * one record, a version number followed by the entries, and each entry is a plain run of values,
 * so writing and reading must follow the same order. Loading replaces the list in memory, then
 * drops nameless entries and multiple choice missions.
 */
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "story/missions/sideMissionManager.h"

void sideMissionManager::saveMissions() const
{
    savedMissionData record;
    record.m_Data = savedMissions;
    saveManager::SetRecordSerializableObject(PLAYER_PREFS_KEY_V2, record);
    Log::info("Saved missions [{}].", savedMissions.size());
}

void sideMissionManager::LoadMissions()
{
    // The older key is deleted without being read; only the second one is loaded.
    if (saveManager::HasKey(PLAYER_PREFS_KEY_V1))
        saveManager::DeleteKey(PLAYER_PREFS_KEY_V1);
    // Cleared before the key is looked for, so a store without a save leaves an empty list and not
    // the previous one.
    savedMissions.clear();
    if (!saveManager::HasKey(PLAYER_PREFS_KEY_V2))
        return Log::warning("No missions file exists.");

    if (auto record = saveManager::GetRecordSerializableObject<savedMissionData>(PLAYER_PREFS_KEY_V2))
        savedMissions = std::move(record->m_Data);
    // Only a damaged save holds these, and nothing could ever complete them.
    std::erase_if(savedMissions, [](const savedMission& mission) { return mission.name.empty(); });
    Log::info("Loaded missions [{}].", savedMissions.size());
    checkForRemovableMissions();
}

// A question that was left unanswered is forgotten.
void sideMissionManager::checkForRemovableMissions()
{
    // Written back only when something was dropped, so an ordinary load doesn't write.
    if (std::erase_if(savedMissions, [](const savedMission& mission) { return mission.multipleChoiceMission; }) > 0)
        saveMissions();
}

void sideMissionManager::deleteAllData()
{
    savedMissions.clear();
    saveManager::DeleteKey(PLAYER_PREFS_KEY_V1);
    saveManager::DeleteKey(PLAYER_PREFS_KEY_V2);
}

void sideMissionManager::savedMission::Serialize(RecordSerializer& stream) const
{
    // A value added, dropped or moved here must be matched in Deserialize(), or the values after
    // it are read from the wrong place.
    for (const std::string* text : {&name, &description, &completedDescription, &location, &progressId, &progressName})
        stream.Serialize(*text);
    stream.Serialize(progressNeeded);
    stream.Serialize(currentProgress);
    for (const bool flag : {staticPlanetOnly, requiresReturnToNPC, multipleChoiceMission})
        stream.Serialize(flag);
    for (const std::string* text : {&multipleChoiceQuestion, &choice1Answer, &choice2Answer, &choice3Answer})
        stream.Serialize(*text);
    stream.Serialize(correctAnswer);
    stream.Serialize(checkSpawnStructure);
}

void sideMissionManager::savedMission::Deserialize(RecordSerializer& stream)
{
    // A failure ends here: the values read before it stay, and the others keep what they had. If
    // even the name was not read, LoadMissions() drops the entry.
    try {
        for (std::string* text : {&name, &description, &completedDescription, &location, &progressId, &progressName})
            *text = stream.DeserializeString();
        progressNeeded = stream.DeserializeInt();
        currentProgress = stream.DeserializeInt();
        for (bool* flag : {&staticPlanetOnly, &requiresReturnToNPC, &multipleChoiceMission})
            *flag = stream.DeserializeBool();
        for (std::string* text : {&multipleChoiceQuestion, &choice1Answer, &choice2Answer, &choice3Answer})
            *text = stream.DeserializeString();
        correctAnswer = stream.DeserializeInt();
        checkSpawnStructure = stream.DeserializeBool();
    } catch (const std::exception& failure) {
        Log::error("Exception caught deserializing savedMission [{}].", failure.what());
    }
}

void sideMissionManager::savedMissionData::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(SAVE_VERSION);
    stream.SerializeList(m_Data);
}

void sideMissionManager::savedMissionData::Deserialize(RecordSerializer& stream)
{
    try {
        // The version isn't used, but it must be read to reach the list behind it.
        [[maybe_unused]] const int version = stream.DeserializeInt();
        stream.DeserializeList(m_Data);
    } catch (const std::exception& failure) {
        Log::error("Exception deserializing side mission data [{}].", failure.what());
    }
}
