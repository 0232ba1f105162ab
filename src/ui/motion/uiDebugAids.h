#pragma once

#include "game.h"

// Marks an object as part of the cheats.
class hideCheatsObject : public Component {
public:
    // Marks the cheats, which the game does not ship.
    static void describe(Type<hideCheatsObject>& type) { type.unplaced(Unplaced::development); }
};

// Marks an object whose selection is being looked into.
class debugEventSelect : public Component {
public:
    bool showDebug = false;

    static void describe(Type<debugEventSelect>& type);
};

// Ends any fast-forward when it goes.
class debugTimer : public Component {
public:
    float timeScale = 1;
    float fastForwardTo = 0;
    float fastForwardSpeed = 5;

    static void describe(Type<debugTimer>& type);

private:
    void onDestroy() override;
};

// Logs its object's name when a click lands on it.
class debugUIRaycast : public Component {
public:
    // For finding which element takes a click.
    static void describe(Type<debugUIRaycast>& type) { type.unplaced(Unplaced::development); }

    void PerformRaycast();

private:
    void update() override;
};
