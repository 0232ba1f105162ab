#pragma once

#include "game.h"

// Plays a named sound when its button is pressed, unless the press makes a sound of its own.
class onClickSound : public Component {
public:
    std::string sfxSoundName = "uiSelect";

    static void describe(Type<onClickSound>& type);

private:
    void onCreate() override;

    void play() const;
};
