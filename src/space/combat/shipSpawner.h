#pragma once

#include "game.h"

class artilleryRoom;

// The enemy's side of ship combat: it chooses, announces and spawns the one wave, pays for kills, and ends the fight
// when the wave is gone. The first six fights of a saved game follow a table of rising difficulty.
class shipSpawner : public Component {
public:
    struct ship {
        // A "Destroyer" places itself, and may hold several ships.
        std::string shipName;
        Template shipObject;
        // Both included.
        int minSpawn = 1;
        int maxSpawn = 1;
        Asset<AudioClip> vo;

        static void describe(Type<ship>& type);
    };

    struct resourceRewards {
        // Or "Chunks".
        std::string resourceName = "Xenite";
        // Its save key; the reward goes through the resources page, which knows the key by the name.
        std::string resourcePref = "xeniteQuantity";

        static void describe(Type<resourceRewards>& type);
    };

    static inline Ref<shipSpawner> spawner;

    Ref<SceneObject> enemyTarget;
    std::vector<Ref<SceneObject>> spawnPoints;
    // By kind: three, or one for the story's fight.
    std::vector<ship> ships;
    Asset<Texture> shipIcon;
    Asset<AudioClip> warningSound;
    Asset<AudioClip> rewardSound;
    std::vector<resourceRewards> rewards;
    // The story's fight: always the first kind, and it ends as the room says.
    bool specialCombat = false;
    Ref<artilleryRoom> room;

    // For good.
    void stopShooting();
    Routine showFleeDialogue();
    void doDeathReward(int multiplier);

    static void describe(Type<shipSpawner>& type);

private:
    void onStart() override;

    Routine spawnShip();
    void spawnOne(const ship& kind);
    Routine showWarning(ship kind);
    Routine checkShips();
    Routine showDefeatDialogue();
    void say(const std::string& line, const Asset<AudioClip>& sound) const;
    Routine fadeToApproachScene();

    std::vector<Ref<SceneObject>> enemyShips;
    int curDifficulty = 0;
};
