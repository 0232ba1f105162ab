// The star map's travel history in the save.

#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"

// Four ints in a fixed order, 16 bytes in all. The reader below must list the same members in the
// same order, as the stream carries no names.
void starmapManager::saveWaypoint::Serialize(RecordSerializer& a_RecordSerializer) const
{
    for (const int value : {start.x, start.y, end.x, end.y})
        a_RecordSerializer.Serialize(value);
}

void starmapManager::saveWaypoint::Deserialize(RecordSerializer& a_RecordSerializer)
{
    try {
        for (int* value : {&start.x, &start.y, &end.x, &end.y})
            *value = a_RecordSerializer.DeserializeInt();
    } catch (const std::exception& failure) {
        // Swallowing the exception does not hide the failure from a surrounding list: the list
        // reader still throws, and this half-read waypoint is not added.
        Log::error("Exception deserializing saveWaypoint [{}].", failure.what());
    }
}

// The version precedes the count and the records. Two waypoints take 4 + 4 + 2 * 16 = 40 bytes.
void saveSystem::waypointSaveData::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(WAYPOINT_SAVE_VERSION);
    stream.SerializeList(m_Data);
}

void saveSystem::waypointSaveData::Deserialize(RecordSerializer& stream)
{
    try {
        // Nothing depends on the version yet, but it must be read to move the position on to the
        // count.
        [[maybe_unused]] const int version = stream.DeserializeInt();
        stream.DeserializeList(m_Data);
    } catch (const std::exception& failure) {
        // The waypoints read whole before the failure stay in the list, so a truncated save still
        // yields its beginning.
        Log::error("Exception deserializing Waypoint data: [{}].", failure.what());
    }
}

void saveSystem::LoadOldWaypoints()
{
    // Data under the older key is dropped, not converted.
    if (saveManager::HasKey(WAYPOINT_PLAYER_PREFS_KEY_V1))
        saveManager::DeleteKey(WAYPOINT_PLAYER_PREFS_KEY_V1);

    auto& history = starmapManager::oldPath;
    const auto saved = saveManager::GetRecordSerializableObject<waypointSaveData>(WAYPOINT_PLAYER_PREFS_KEY_V2);
    if (!saved)
        history.clear();
    // Gives the history its fixed length whatever was saved. After the clear above, all entries
    // are fresh; otherwise entries beyond the saved ones keep what they held.
    history.resize(starmapManager::oldWaypointSize);
    // The test of the saved record comes first, so its list is not touched when there is none. The
    // smaller count wins: with 3 saved waypoints and a longer history, entries 0 to 2 are
    // overwritten.
    for (int i = 0; saved && i < std::min(countOf(history), countOf(saved->m_Data)); ++i) {
        history[i].start = saved->m_Data[i].start;
        history[i].end = saved->m_Data[i].end;
    }
}

void saveSystem::SaveOldWaypoints()
{
    // With no history the stored one is left as it is, not replaced by an empty list.
    if (starmapManager::oldPath.empty())
        return;
    waypointSaveData data;
    for (const starmapManager::waypoint& jump : starmapManager::oldPath) {
        starmapManager::saveWaypoint& item = data.m_Data.emplace_back();
        item.start = jump.start;
        item.end = jump.end;
    }
    saveManager::SetRecordSerializableObject(WAYPOINT_PLAYER_PREFS_KEY_V2, data);
}

void saveSystem::DeleteOldWaypoints()
{
    saveManager::DeleteKey(WAYPOINT_PLAYER_PREFS_KEY_V1);
    saveManager::DeleteKey(WAYPOINT_PLAYER_PREFS_KEY_V2);
}
