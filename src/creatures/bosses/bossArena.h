#pragma once

#include "game.h"

// Frames a boss fight, and remembers its outcome. Its own trigger volume begins the fight; the boss's "callEvent"
// wins it. An arena that was won on an earlier visit is cleared as its scene starts.
class bossArena : public Component {
public:
    // A save key, at least 1 once the boss is beaten.
    std::string defeatPref;
    // Those of every boss in the game. The victory that completes them earns "The Boss".
    std::vector<std::string> allDefeatPrefs;
    // Barriers: one is raised behind the player, and both fall at the victory.
    Ref<SceneObject> entrance;
    Ref<SceneObject> exit;
    Ref<SceneObject> reward;
    // Switched on by the victory itself.
    Ref<SceneObject> fanfare;
    EventList onEntered;
    // Only at the victory itself.
    EventList onWon;
    // At the victory and on every later visit, as is the "callEvent" to each of `activates`.
    EventList onCleared;
    std::vector<Ref<SceneObject>> activates;

    void callEvent();

    static void describe(Type<bossArena>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Routine restore();
    void clear();

    bool entered = false;
    bool won = false;
};
