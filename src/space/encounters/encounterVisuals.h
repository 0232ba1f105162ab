#pragma once

#include "game.h"

// Moves what an encounter is about: past the window in a jump, or up into view and away again on an approach.
class encounterVisuals : public Component {
public:
    // Carries all the visual objects.
    Ref<SceneObject> encounterParent;
    std::vector<Ref<SceneObject>> visualObjects;

    // An `objectNum` of -1 shows nothing.
    void doWarpAnimation(float delay, int objectNum);
    void doPlanetEntrance(float delay, int objectNum);
    void doPlanetExit(float delay) { play(planetAnimationExit(delay)); }
    void clearAll();

    static void describe(Type<encounterVisuals>& type);

private:
    // Takes the carrier over from the animation before it.
    void play(Routine animation);
    SceneObject& visual(int objectNum) const { return *visualObjects.at(static_cast<std::size_t>(objectNum)); }
    Routine warpAnimation(float delay, int objectNum);
    Routine planetAnimationEntrance(float delay, int objectNum);
    Routine planetAnimationExit(float delay);
    Routine ease(Vec3 from, Vec3 to);

    RoutineHandle playing;
};

// Glides the model of a hostile ship into view.
class starmapEnemyShips : public Component {
public:
    // In its parent's space, which travels with the ship.
    Vec3 endPos;
    // Of the way, each second.
    float speed = 1;
    // One for each kind.
    std::vector<Ref<SceneObject>> ships;

    void startEnemyShip(int n);

    static void describe(Type<starmapEnemyShips>& type);

private:
    Routine glide();
};
