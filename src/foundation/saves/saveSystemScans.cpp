// The scan catalogue in the save.

#include "economy/catalog/catalogPage.h"
#include "foundation/records/RecordSerializer.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"

// The order here, version and then list, is the order that the reader below relies on.
void saveSystem::scanInfoSaveData::Serialize(RecordSerializer& stream) const
{
    stream.Serialize(SCAN_SAVE_VERSION);
    stream.SerializeList(m_Data);
}

void saveSystem::scanInfoSaveData::Deserialize(RecordSerializer& stream)
{
    try {
        // Read for its effect on the position: left out, the version would be taken for the number
        // of scans.
        [[maybe_unused]] const int version = stream.DeserializeInt();
        stream.DeserializeList(m_Data);
    } catch (const std::exception& failure) {
        // The exception ends here, so loading carries on with the scans that were read whole.
        Log::error("Exception deserializing scan data [{}].", failure.what());
    }
}

void saveSystem::LoadScans()
{
    // Scans under the two older keys are deleted without being read; only the third key is loaded.
    if (saveManager::HasKey(SCAN_PLAYER_PREFS_KEY_V1)) {
        saveManager::DeleteKey(SCAN_PLAYER_PREFS_KEY_V1);
        Log::info("DELETED OLD SCAN DATA");
    }
    if (saveManager::HasKey(SCAN_PLAYER_PREFS_KEY_V2))
        saveManager::DeleteKey(SCAN_PLAYER_PREFS_KEY_V2);

    // Cleared before the key is looked up, so that a missing save gives an empty catalogue and not
    // the previous one.
    catalogPage::savedScans.clear();
    if (!saveManager::HasKey(SCAN_PLAYER_PREFS_KEY_V3)) {
        Log::warning("No scandata file exists.");
        return;
    }
    if (auto saved = saveManager::GetRecordSerializableObject<scanInfoSaveData>(SCAN_PLAYER_PREFS_KEY_V3))
        catalogPage::savedScans = std::move(saved->m_Data);
    Log::info("Loaded scans data [{}]!", catalogPage::savedScans.size());
}

void saveSystem::SaveScans()
{
    scanInfoSaveData container;
    // A copy, so the live catalogue is unchanged by saving.
    container.m_Data = catalogPage::savedScans;
    saveManager::SetRecordSerializableObject(SCAN_PLAYER_PREFS_KEY_V3, container);
}

void saveSystem::DeleteScans()
{
    Log::info("DELETED SCANS CALLED");
    catalogPage::savedScans.clear();
    // Stores an empty list instead of removing the key. The key then holds the version and a count
    // of 0, so the reload finds it and does not warn that the data is missing.
    SaveScans();
    LoadScans();
}
