#pragma once

#include "game.h"

// Opens the worm's fight when the player walks in: holds her still while a cutscene shows its first appearance.
class wormBossCutscene : public Component {
public:
    Ref<SceneObject> cutsceneManager;
    Ref<SceneObject> boss;
    float cutsceneDelay = 10;
    float bossStartDelay = 2;
    bool activated = false;
    // The worm is inactive until now.
    bool needsSetActive = false;

    static void describe(Type<wormBossCutscene>& type);

private:
    void onTriggerEnter(Collider& other) override;

    Routine playIntro(Ref<SceneObject> player);
};

// Turns into a force field where it touches the object named "projectileTrigger".
class wormBomb : public Component {
public:
    Template shieldObject;

    static void describe(Type<wormBomb>& type);

private:
    void onTriggerEnter(Collider& other) override;

    bool canUse = true;
};

// Swells, hurts the player inside it, and shrinks away. Its z axis points up.
class wormForcefield : public Component {
public:
    float scaleMax = 1.5f;
    float damage = 2;

    static void describe(Type<wormForcefield>& type);

private:
    void onStart() override { start(swellAndShrink()); }
    void update() override;
    void onTriggerStay(Collider& other) override;

    Routine swellAndShrink();

    float scale = 0.1f;
    float angle = 0;
};
