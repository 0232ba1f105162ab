#pragma once

#include "game.h"

// Quits the game from the title screen, by its button or by an Escape that is not meant for a panel over it.
class quitButton : public Component {
public:
    void quit();

    static void describe(Type<quitButton>& type);

private:
    void update() override;

    bool quitting = false;
};
