#pragma once

#include "game.h"

// The Charge Beam's hit volume. It hurts enemies and loot crates, and tells everything else that it passed.
class chargeBeam : public Component {
public:
    Template enemyParticle;

    void doHit(SceneObject& targetHit);

    static void describe(Type<chargeBeam>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;

    float angle = 0;
};
