#pragma once

#include "economy/scanning/scanInfo.h"
#include "space/starmap/starmapManager.h"

// Loads and stores the scan catalogue and the star map's travel history. Enabling it also switches auto-save on.
class saveSystem : public Component {
public:
    static constexpr std::string_view SCAN_PLAYER_PREFS_KEY_V1 = "ScanData";
    static constexpr std::string_view SCAN_PLAYER_PREFS_KEY_V2 = "ScanDataV2";
    static constexpr std::string_view SCAN_PLAYER_PREFS_KEY_V3 = "ScanDataV3";
    static constexpr int SCAN_SAVE_VERSION = 1;
    static constexpr std::string_view WAYPOINT_PLAYER_PREFS_KEY_V1 = "OldPaths";
    static constexpr std::string_view WAYPOINT_PLAYER_PREFS_KEY_V2 = "OldPathsV2";
    static constexpr int WAYPOINT_SAVE_VERSION = 1;

    struct scanInfoSaveData : IRecordSerializable {
        std::vector<scanInfo> m_Data;

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    struct waypointSaveData : IRecordSerializable {
        std::vector<starmapManager::saveWaypoint> m_Data;

        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    // The one enabled last.
    static inline Ref<saveSystem> saveSys;

    // An authored note; nothing reads it.
    std::string scans;

    static void describe(Type<saveSystem>& type);

    // saveSystemScans.cpp
    void LoadScans();
    void SaveScans();
    void DeleteScans();

    // saveSystemPaths.cpp
    void LoadOldWaypoints();
    void SaveOldWaypoints();
    void DeleteOldWaypoints();

    void deleteAllData();

private:
    void onEnable() override;
};
