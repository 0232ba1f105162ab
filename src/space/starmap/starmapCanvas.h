#pragma once

#include "game.h"

// Lets others switch the star map's canvas on and off.
class starmapCanvas : public Component {
public:
    static inline Ref<starmapCanvas> canvas;

    void setCanvasState(bool state);

    static void describe(Type<starmapCanvas>& type);

private:
    void onStart() override { canvas = this; }
};

// Opens a panel in place of the star map's canvas.
class starmapInventoryActivate : public Component {
public:
    static inline Ref<starmapInventoryActivate> inventory;

    Ref<SceneObject> inv;
    Ref<Canvas> invCanvas;

    void openInventory() { setOpen(true); }
    void closeInventory() { setOpen(false); }

    static void describe(Type<starmapInventoryActivate>& type);

private:
    void onStart() override;

    void setOpen(bool open);
};
