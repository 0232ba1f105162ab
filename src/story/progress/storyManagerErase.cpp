/*
 * Wipes the preferences, then the data of each save system that is present, and restarts the game.
 */
#include "foundation/props/propSaveSystem.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"
#include "foundation/startup/destroyAndReload.h"
#include "story/missions/sideMissionManager.h"
#include "story/progress/storyManager.h"

namespace {

// Puts the counter at step 2 and fills in the map position, fuel and hull that go with the
// demonstration start.
void writeDemoPresets()
{
    saveManager::SetInt("storyId", 2);
    saveManager::SetInt("menuFirstLoaded", 1);
    saveManager::SetInt("forceCombat", 1);
    saveManager::SetInt("podBeacon", 1);
    saveManager::SetInt("playerScanner", 1);
    saveManager::SetInt("mapPosX", 5001);
    saveManager::SetInt("mapPosY", 4999);
    saveManager::SetFloat("shipFuel", 100);
    saveManager::SetFloat("hullHealth", 10);
}

} // namespace

void storyManager::eraseEverything()
{
    saveManager::DeleteAll();
    if (saveSystem::saveSys)
        saveSystem::saveSys->deleteAllData();
    if (const auto missions = sideMissionManager::manager())
        missions->deleteAllData();
    if (propSaveSystem::sys)
        propSaveSystem::sys->deleteSave();
    // Has to follow the deletions, or DeleteAll would remove these presets as well.
    if (demoDebug)
        writeDemoPresets();
    Time::setScale(1);
    destroyAndReload::restartGame();
}
