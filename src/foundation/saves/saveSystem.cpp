/*
 * Brings saved progress into memory when the component is enabled, then sets up periodic saving.
 * The scan catalogue is loaded on each enable, and the auto-save interval is set after the loading
 * is done. Wiping the save goes through the save manager.
 */
#include "foundation/saves/saveSystem.h"

#include "foundation/prefs/LocalPlayerPrefs.h"
#include "foundation/saves/saveManager.h"

namespace {

const Registered<saveSystem> registered;

// Real seconds.
constexpr float autoSaveTime = 5;

} // namespace

void saveSystem::describe(Type<saveSystem>& type)
{
    type.field("scans", &saveSystem::scans);
}

void saveSystem::onEnable()
{
    saveSys = this;
    LoadScans();
    if (!starmapManager::oldPath.empty())
        LoadOldWaypoints();
    LocalPlayerPrefs::EnableAutoSave();
    LocalPlayerPrefs::SetAutoSaveTime(autoSaveTime);
}

void saveSystem::deleteAllData()
{
    Log::error("DELETE ALL DATA CALLED");
    saveManager::DeleteAll();
}
