#pragma once

#include "game.h"

// Gives its button the focus when it appears, whatever the input type.
class buttonSelect : public Component {
public:
    bool selectOnEnable = true;
    // Game seconds.
    float selectDelay = 0;
    // On the star map, only for a player with a controller.
    bool checkStarmapController = false;

    static void describe(Type<buttonSelect>& type);

private:
    void onEnable() override;

    Routine selectDelayed();

    Ref<Button> button;
};

// Hands the focus on when its button disappears while holding it.
class selectOnDisable : public Component {
public:
    Ref<Button> selectButton;
    // For when `selectButton` is gone too.
    Ref<Button> fallbackButton;

    static void describe(Type<selectOnDisable>& type);

private:
    void onSelect() override { selected = true; }
    void onDeselect() override { selected = false; }
    void onDisable() override;

    bool selected = false;
};
