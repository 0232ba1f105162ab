#pragma once

#include "game.h"

class autoTargeting;
class playerWeapons;

// Turns a quick tap in the middle of the screen, or the target button, into a search for something to lock on to.
// It holds the lock, and drops it when the target dies or nears the edge of the screen.
class targetingTrigger : public Component {
public:
    static inline Ref<targetingTrigger> trigger;

    std::vector<std::string> targetTags;
    Ref<autoTargeting> targetingScript;
    Ref<playerWeapons> pWeapons;
    Ref<Camera> cam;
    Ref<SceneObject> primaryTarget;

    // Searches toward the pointer.
    void fingerRaycast();
    void setTapTarget(Ref<SceneObject> target);
    void killedEnemy(Ref<SceneObject> enemy);
    void checkOnScreenPosition();

    // For authored wiring.
    void targetRaycast();
    void setNewTarget();
    void checkForVisible();

    static void describe(Type<targetingTrigger>& type);

private:
    void onStart() override;
    void update() override;

    void watchTaps();
    void remember(Ref<SceneObject> candidate);
    void lockOn(Ref<SceneObject> target);

    std::vector<Ref<SceneObject>> objects;
    bool touching = false;
    // Real seconds.
    float touchCounter = 0;
    Vec2 startPos;
    int curTouch = -100;
};
