#pragma once

#include "game.h"

// The player's health, hurt and death.
class playerHealth : public Component {
public:
    static inline bool invincible = false;

    bool m_Dying = false;

    void gotHit(float amount);
    void gotHealth(float amount);
    void canGetHurt(bool state);
    void ExternalResetHurt();
};
