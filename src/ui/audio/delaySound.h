#pragma once

#include "game.h"

// Plays a sound once on its object's audio source, some time after it first runs.
class delaySound : public Component {
public:
    Asset<AudioClip> sound;
    // Seconds of game time.
    float delay = 0;

    static void describe(Type<delaySound>& type);

private:
    void onStart() override;

    Routine playLater();
};
