#pragma once

#include "game.h"

class basicGroundEnemy;

// Lets a hit push a ground creature back.
class enemyKickback : public Component {
public:
    float strength = 1;

    // Replaces the push that is under way.
    void addKickback(Vec3 direction);

    static void describe(Type<enemyKickback>& type);

private:
    void onStart() override;
    void update() override;

    Ref<basicGroundEnemy> groundEnemy;
    Vec3 vel;
};
