#pragma once

#include "game.h"

// Components with no role in play.

// Only holds a notification; nothing shows it.
class notifyOnDestroy : public Component {
public:
    std::string notification;
    float timeOnScreen = 1;
    Asset<AudioClip> notificationSound;

    static void describe(Type<notifyOnDestroy>& type);
};

// Marks an altar.
class altarManager : public Component {
public:
    // The altars work without it.
    static void describe(Type<altarManager>& type) { type.unplaced(Unplaced::unused); }
};

// Spins and logs its right vector, for checking rotations.
class cubeTest : public Component {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    static void describe(Type<cubeTest>& type);

private:
    void update() override;
};

// The settings of a brush for placing objects by hand.
class ObjectPlacer : public Component {
public:
    enum class ObjectOrient { NONE, SURFACE, RANDOM_Y, RANDOM_XYZ };

    LayerMask layerMask;
    int objectLayer = 16;
    int objectsPerClick = 1;
    float placeRadius = 5;
    float minScale = 1;
    float maxScale = 1;
    ObjectOrient orientation = ObjectOrient::NONE;

    std::string parentName() const { return object().name() + "Placed"; }

    static void describe(Type<ObjectPlacer>& type);
};

// What such a brush places.
class paintObject : public Component {
public:
    Template spawnObject;
    bool randomY = false;
    bool parentOnSpawn = true;

    static void describe(Type<paintObject>& type);
};

// Hops along a path of grid points, given from the end to the start.
class Movement : public Component {
public:
    float movementSpeed = 8;

    struct MovementCallback {
        std::function<void()> OnStart;
        std::function<void()> OnStop;
    };

    void MoveWithPath(std::vector<Vec3>& path, MovementCallback callback);

    static void describe(Type<Movement>& type);

private:
    Routine follow(std::vector<Vec3> path, MovementCallback callback);
};
