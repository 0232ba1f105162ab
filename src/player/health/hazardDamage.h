#pragma once

#include "game.h"

// A toxic zone: hurts a player without toxin resistance, as often as the hurt cooldown allows.
class hazardDamage : public Component {
public:
    float damagePerSecond = 1;

    static void describe(Type<hazardDamage>& type);

private:
    void onTriggerStay(Collider& other) override;
};
