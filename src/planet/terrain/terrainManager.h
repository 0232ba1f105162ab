#pragma once

#include "game.h"

// The root of a terrain piece: it learns whether the piece overlaps another, and decorates it for the climate.
class terrainManager : public Component {
public:
    struct terrainProp {
        Template prop;
        // Both excluded.
        float minTemp = 0;
        float maxTemp = 0;

        static void describe(Type<terrainProp>& type);
    };

    using Group = std::vector<terrainProp>;

    // The piece's own overlap check.
    Ref<SceneObject> localIntersect;
    // Where the pod may land on a start piece.
    std::vector<Ref<SceneObject>> dropPoints;
    Group trees, plants, rocksOrOther, underwater, caveCeiling;

    // The overlap check of the piece it grew from, and the node there.
    Ref<SceneObject> targetIntersect;
    Ref<SceneObject> targetNode;
    // A completed piece never counts as overlapping.
    bool completed = false;
    bool intersected = false;

    // May be none.
    Ref<SceneObject> getDropRandomPoint() const;
    Ref<SceneObject> getLocalIntersect() const { return localIntersect; }
    void setTargets(Ref<SceneObject> intersect, Ref<SceneObject> node);
    void completeSpawn() { completed = true; }
    void terrainIntersect(Ref<SceneObject> other);
    void finishedCheckingTerrain();

    // `other` is the marker that asks.
    void spawnTree(Ref<SceneObject> other) { spawnFromObjectGroup(trees, *other); }
    void spawnPlant(Ref<SceneObject> other) { spawnFromObjectGroup(plants, *other); }
    void spawnRock(Ref<SceneObject> other) { spawnFromObjectGroup(rocksOrOther, *other); }
    void spawnCeiling(Ref<SceneObject> other) { spawnFromObjectGroup(caveCeiling, *other); }
    void spawnUnderwater(Ref<SceneObject> other) { spawnFromObjectGroup(underwater, *other); }
    void spawnFromObjectGroup(const Group& propGroup, const SceneObject& other);

    static void describe(Type<terrainManager>& type);

private:
    void onStart() override;

    float planetTemp = 0;
};

// A place where pieces join. It faces out of its piece.
class nodeManager : public Component {
public:
    Ref<SceneObject> disableWhenCapped;

    void nodeCapped();
    void nodeUsed() { nodeCapped(); }

    static void describe(Type<nodeManager>& type);
};

// The probe of a new piece: a trigger that listens for other pieces' overlap checks for two frames, then reports.
class wallCheck : public Component {
public:
    // By default the parent's.
    Ref<terrainManager> tManager;

    static void describe(Type<wallCheck>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    Routine returnStatus();
    // Warns when there is none.
    Ref<terrainManager> manager();
};

// Asks the piece above it for a decoration in its place, and goes.
class terrainMarker : public Component {
public:
    // "spawnTree", "spawnPlant", "spawnRock", "spawnCeiling" or "spawnUnderwater".
    std::string request = "spawnRock";

    static void describe(Type<terrainMarker>& type);

private:
    void onStart() override;
};
