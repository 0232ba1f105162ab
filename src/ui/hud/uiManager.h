#pragma once

#include "game.h"

// The HUD: health bar, button bars, and the opening and closing of the inventory. The star map, where the player's
// HUD is hidden, has one of its own that only serves the inventory.
class uiManager : public Component {
public:
    // The one that was enabled last.
    static inline Ref<uiManager> manager;

    // Its horizontal scale shows the health.
    Ref<Image> healthBar;
    Ref<SceneObject> player;
    // None: the object of the persistent inventory manager.
    Ref<SceneObject> inventory;
    Asset<AudioClip> inventorySound;
    Ref<SceneObject> bottomBar;
    Ref<SceneObject> bottomBarVehicle;
    // The vehicle bar's ways to get off, hidden while she may not (a race keeps her aboard).
    std::vector<Ref<SceneObject>> vehicleLeave;
    bool usingInventory = false;

    void setStatic() { manager = this; }
    void updateHealth(float amount);
    // 0 opens the player tab, 1 the messages tab.
    void turnOnInventory(int type);
    void turnOffInventory(bool useSound);
    void checkInventoryState();
    void setUICanvasState(bool state);
    void setPlayerCanvasState(bool state) { setUICanvasState(state); }
    void setBottomBarState(bool state);
    void setBottomBarVehicleState(bool state);

    static void describe(Type<uiManager>& type);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void update() override;

    void easeHealthBar();
    void readInput();
    void followLeaveState();
    bool isScreenTaken() const;
    Ref<SceneObject> inventoryScreen() const;

    // Runs from 0 to 1 after each change of health.
    float healthTime = 0;
    Color origHealthColor;
    float curHealth = 0;
};
