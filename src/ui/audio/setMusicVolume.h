#pragma once

#include "game.h"

// Lowers or restores the music when its scene starts.
class setMusicVolume : public Component {
public:
    bool dialogueActive = true;
    // Seconds of game time.
    float setDelay = 0;
    float musicVolume = 0.3f;

    static void describe(Type<setMusicVolume>& type);

private:
    void onStart() override;

    Routine apply();
};
