#pragma once

#include "game.h"

// Lets a cutscene hide the player and lower the music.
class playerDeactivate : public Component {
public:
    bool stopDialogue = true;

    void setPlayerState(bool state);
    // True lowers the music.
    void setMusicState(bool state);

    static void describe(Type<playerDeactivate>& type);
};
