#pragma once

#include "game.h"

// A camera that glides through its shot, so that a shot can be written in one line. Points are in its parent's space.
// A camera whose background is clear borrows the sky and the view distances of the player's.
class cutsceneShot : public Component {
public:
    // As in cameraClass.
    float screenTime = 4;
    bool useFade = true;
    float fadeSpeed = 1;
    // Where it has got to at the end.
    std::optional<Vec3> to;
    // What it looks at in the beginning, and at the end.
    Vec3 lookAt;
    std::optional<Vec3> lookTo;
    // Cues for the actors.
    EventList onShown;

    static void describe(Type<cutsceneShot>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;

    void borrowSky();
    void pose();

    Vec3 from;
    float elapsed = 0;
};

// Shakes its object for a while.
class cutsceneShake : public Component {
public:
    float startTime = 0;
    float shakeTime = 1;
    // The largest offset on each axis.
    float shakeIntensity = 1;
    // New offsets a second.
    float shakeSpeed = 35;

    static void describe(Type<cutsceneShake>& type);

private:
    void onStart() override;

    Routine shake();
    Vec3 randomOffset() const;
};

// Scrolls its renderer's texture.
class MaterialAnimation2 : public Component {
public:
    float scrollSpeed = 0.5f;
    bool u = false;
    bool v = false;
    // Rests while no camera sees it.
    bool smart = true;

    static void describe(Type<MaterialAnimation2>& type);

private:
    void update() override;
    void onBecameVisible() override { setEnabled(smart || isEnabled()); }
    void onBecameInvisible() override { setEnabled(!smart && isEnabled()); }

    float offset = 0;
};
