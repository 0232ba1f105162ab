#pragma once

#include "game.h"

// The sun in front of the ship. On a journey it rushes past, and the next sun or the destination grows in its place.
class sunManager : public Component {
public:
    Ref<Renderer> glow;
    Ref<Renderer> bigGlow;
    Ref<SceneObject> planet;
    // A station is too small to be seen from here.
    bool usingStation = false;

    // Takes on starmapManager::sunColor.
    void updateSunColor();
    void setToStation() { usingStation = true; }
    Routine doFullWarpAnimation();
    Routine doPlanetWarpAnimation();

    static void describe(Type<sunManager>& type);

private:
    void onStart() override;

    Routine delayColor();
    Routine rushPast(float topSpeed);
};
