#pragma once

#include "foundation/saves/saveManager.h"
#include "space/starmap/starmapManager.h"
#include "story/progress/storyManager.h"
#include "support/EngineTest.h"

// The shipped game, started and signed in, and ready to board the star map.
class StarmapTest : public EngineTest {
protected:
    StarmapTest()
    {
        loadScene("loader");
        run(1);
        saveManager::SetInt("menuFirstLoaded", 1);
    }

    // With nothing to be met on the way, and nothing for the cat to say.
    starmapManager& board(StarCell cell = starmapManager::homeCell, int storyId = 0)
    {
        saveManager::SetInt("mapPosX", cell.x);
        saveManager::SetInt("mapPosY", cell.y);
        saveManager::SetInt("storyId", storyId);
        saveManager::SetInt(fmt::format("starmapLine{}", storyId), 1);
        loadScene("starmap");
        at("ship/encounters").destroy();
        step(2);
        return map();
    }

    void openDashboard()
    {
        map().doDashboardView();
        run(1.3);
    }

    static starmapManager& map() { return *starmapManager::manager(); }
};
