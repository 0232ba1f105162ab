#pragma once

#include "game.h"
#include "ui/prompts/JoystickButton.h"

class ConsoleButtonSprite;
class toolTip;

// On the player's camera. Shows the tip of the nearby object that it looks at for a moment, and raises the pick-up
// button for one that can be carried.
class toolTipManager : public Component {
public:
    static inline bool forceOff = false;
    // Whether a tip is on show. The reticles make way for it.
    static inline bool showingButton = false;

    Ref<Text> tipText;
    // May be none. A CanvasGroup on its object fades the key or icon that stands in for the glyph too.
    Ref<ConsoleButtonSprite> consoleButtonSprite;
    // A shade behind the tip; may be none.
    Ref<Image> backing;

    static void describe(Type<toolTipManager>& type);

private:
    void onDisable() override;
    void update() override;

    void look();
    void updateTarget();
    void showToolTip();
    void clearToolTip();
    void SetConsoleButtonImage(JoystickButton a_JoystickButton);
    void checkPickup(SceneObject& tgt);
    void clearPickup();
    void applyAlpha();

    Ref<SceneObject> targetObj;
    std::string targetText;
    JoystickButton targetJoystickButton = JoystickButton::None;
    // Seconds that the tip has been on show.
    float counter = 0;
    float alpha = 1;
    // Whether the pick-up button has been lowered for this target.
    bool checkedButton = false;
};

// Gives a tool-tip other words when its own object is enabled.
class changeTooltipOnEnable : public Component {
public:
    Ref<::toolTip> toolTip;
    std::string newTip;

    static void describe(Type<changeTooltipOnEnable>& type);

private:
    void onEnable() override;
};
