#pragma once

#include "game.h"

// Moves its object once, when it starts.
class offsetOnSpawn : public Component {
public:
    Vec3 offset = Vec3::up;

    static void describe(Type<offsetOnSpawn>& type);

private:
    void onStart() override { object().translate(offset); }
};

// The same, by a random amount. By default it sinks the object.
class randomOffset : public Component {
public:
    Vec3 min{0, -10, 0};
    Vec3 max{0, -1, 0};

    static void describe(Type<randomOffset>& type);

private:
    void onStart() override;
};
