#pragma once

#include "game.h"

class podManager;

// Covers the start of a story planet's scene, and gives the planet the climate and the name of its story step.
class staticPlanetLoad : public Component {
public:
    // The enabled one; none on generated planets.
    static inline Ref<staticPlanetLoad> load;

    int storyId = 0;
    bool autoColorPlanet = true;
    // For the cat's reminder that the step is already done.
    Asset<Texture> avatar;
    Asset<AudioClip> catSound;

    static void describe(Type<staticPlanetLoad>& type);

private:
    void onEnable() override { load = this; }
    void onDisable() override { load = nullptr; }
    void onStart() override;

    Routine delayLoad();
    void applyStoryPlanet() const;
};

// Drops the pod at its own position.
class staticLandingPoint : public Component {
public:
    // Only the yaw counts.
    Vec3 landRotation{0, 90, 0};
    // By default the scene's.
    Ref<podManager> target;

    static void describe(Type<staticLandingPoint>& type);

private:
    void onStart() override { start(dropPod()); }

    Routine dropPod();
};
