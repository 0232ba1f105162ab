#pragma once

#include "game.h"

// The mouth of a tunnel that the player rolls through as a ball.
class tunnelTrigger : public Component {
public:
    enum class tTriggerType { entrance, exit };

    tTriggerType tunnelTriggerType = tTriggerType::entrance;
    bool forceExitForm = false;

    static void describe(Type<tunnelTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
