#pragma once

#include "game.h"

// The booth in which suit upgrades are fitted. It hides the player who steps in, shows a model of her through its own
// camera, and hands over to the chamber's menu. Its door faces its own -x.
class conversionChamber : public Component {
public:
    Ref<SceneObject> playerModel;
    Ref<SceneObject> cam;

    void activateChamber(Ref<SceneObject> player);
    void deactivateChamber() { start(resetChamber()); }
    void openChamber();
    void closeChamber();
    void setUpgradeAnimation(bool state);
    // Plays the fitting, and then opens the menu again.
    void upgradeThenLeave() { start(fitUpgrade()); }

    static void describe(Type<conversionChamber>& type);

private:
    void onStart() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void update() override;

    Routine allowUse();
    Routine openMenuAfter(float delay);
    Routine fitUpgrade();
    Routine resetChamber();
    void showInside(bool shown);
    void returnPlayer();

    Ref<Animator> anim;
    // It holds the player.
    bool chamberOpen = false;
    Ref<SceneObject> targetPlayer;
    bool canUse = false;
};
