#pragma once

#include "game.h"

// Gives its button the focus when a player with keys or a controller needs one, locks it while the game is paused,
// and lets it swell under a press.
class ButtonManager : public Component {
public:
    // Also takes the focus back after every pause.
    bool selectOnEnable = false;
    bool deselectStarmap = false;
    bool forceInitialDeselect = false;
    bool scaleOnPress = false;
    // Takes the focus at the first move while nothing has it.
    bool selectOnControllerMove = false;
    // Without it, this component decides in every frame whether the button is interactable.
    bool interactableOnPause = false;

    void Select();
    void RecheckForSelectOnEnabled();

    static void describe(Type<ButtonManager>& type);

private:
    void onStart() override;
    void onEnable() override { RecheckForSelectOnEnabled(); }
    void onDisable() override;
    void update() override;
    void onPointerDown(const PointerEvent&) override { pressing = true; }
    void onPointerUp(const PointerEvent&) override { pressing = false; }
    void onSelect() override;

    Routine selectDelayed();
    Routine deselectDelayed();
    void selectOnMove();
    void easeScale();
    void reselectAfterPause();

    Ref<Button> button;
    bool pressing = false;
    Vec3 origScale = Vec3::one;
    bool moved = false;
    bool checkForUnpause = false;
    bool selectOnUnpause = false;
};
