#pragma once

#include "game.h"

// The outdoor light: as bright as the weather allows, and faded out while the player is indoors.
class weatherLight : public Component {
public:
    // The scene's; may be none.
    static inline Ref<weatherLight> light;
    static inline float intensity = 1.4f;

    void fadeInLight();
    void fadeOutLight();

    static void describe(Type<weatherLight>& type);

private:
    void onStart() override;
    void update() override;

    Ref<Light> lght;
    bool isOff = false;
    // 0..1; 1 while no fade runs.
    float fadeCounter = 1;
};

// The indoor light: dark until the player goes in.
class indoorLight : public Component {
public:
    // The scene's; may be none.
    static inline Ref<indoorLight> light;

    float lightIntensity = 3;

    void turnOnIndoorLight();
    void turnOffIndoorLight();

    static void describe(Type<indoorLight>& type);

private:
    void onStart() override;
    void update() override;

    Ref<Light> lght;
    bool isOn = false;
    // 0..1; 1 while no fade runs.
    float fadeCounter = 1;
};
