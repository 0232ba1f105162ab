#pragma once

#include "game.h"

// Plays a named sound when its button is hovered or selected, and only once when the hover also selects it.
class onSelectSound : public Component {
public:
    std::string sfxSoundName;

    static void describe(Type<onSelectSound>& type);

private:
    void onSelect() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    void play() const;

    bool usingMouse = false;
};
