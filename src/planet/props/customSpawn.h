#pragma once

#include "game.h"

// Spawns at most one of its own list of objects, by weight. Spawners that share a `forceId` skip the chance roll and
// spawn together, as soon as one hears of another.
class customSpawn : public Component {
public:
    struct cSpawn {
        Template Object;
        float chance = 25;
        float yOffset = 0;
        // Euler degrees.
        Vec3 startRotation;
        // Adds the spawner's own angles.
        bool matchTransformRotation = false;
        bool forceActive = false;
        // A save key, and the value it must have.
        std::string requiredPref;
        int requiredPrefState = 0;
        // Its interval on the line of weights.
        float min = 0;
        float max = 0;

        static void describe(Type<cSpawn>& type);
    };

    using ForceEvent = Event<int, Ref<SceneObject>>;
    using ForceMatch = Event<int>;

    // A grouped spawner announces itself; a peer answers with a match.
    static inline ForceEvent forceEvent;
    static inline ForceMatch forceMatch;

    std::vector<cSpawn> spawns;
    // In percent.
    float spawnChance = 25;
    bool setNodeAsParent = false;
    float delay = 0;
    bool disableRenderer = false;
    // 0 means no group.
    int forceId = 0;
    bool canSpawn = true;
    bool spawned = false;

    // Whether it spawned.
    bool spawnItem();
    void forceWithId(int id, Ref<SceneObject> t);
    void triggerMatch(int id);

    static void describe(Type<customSpawn>& type);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    Routine delayInvoke();
    Routine delayThenSpawn();
    bool passesGate() const;
    // Null when none may spawn.
    const cSpawn* drawEntry();
    void spawn(const cSpawn& entry);

    bool usingForce = false;
};
