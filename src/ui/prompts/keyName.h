#pragma once

#include "game.h"
#include "ui/prompts/JoystickButton.h"

class ConsoleButtonSprite;

// Writes into the text of its object the key that does what a glyph's button does.
class keyName : public Component {
public:
    Ref<ConsoleButtonSprite> glyph;
    // Written instead, where the button's meaning on foot does not apply.
    std::string key;

    static void describe(Type<keyName>& type);

private:
    void lateUpdate() override;

    std::optional<JoystickButton> named;
};
