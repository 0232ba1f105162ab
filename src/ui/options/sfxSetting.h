#pragma once

#include "game.h"

// Keeps the volume of its audio source at the effects option.
class sfxSetting : public Component {
public:
    // Set while something else fades the source.
    bool disabled = false;

    static void describe(Type<sfxSetting>& type);

private:
    void update() override;

    // The value last applied.
    float curSetting = -1;
};
