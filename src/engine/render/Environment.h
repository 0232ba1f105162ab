#pragma once

#include "engine/scene/Type.h"

namespace engine {

// Ambient light, fog and sky of the loaded scene. Every scene starts from the defaults.
struct Lighting {
    // `flat` uses `ambient` alone; `graded` the three colours above, around and below; `sky` works those
    // out from `ambientSky` and the fog.
    enum class AmbientMode { flat, graded, sky };

    AmbientMode ambientMode = AmbientMode::graded;
    float ambientIntensity = 1;
    Color ambient{0.45f, 0.45f, 0.5f};
    Color ambientSky{0.5f, 0.56f, 0.68f};
    Color ambientEquator{0.42f, 0.42f, 0.48f};
    Color ambientGround{0.28f, 0.25f, 0.27f};

    // Linear. The sky grades from the fog's colour at the horizon to the camera's background overhead.
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.85f};
    // Multiplies the fog's colour where it is seen, but not in the ambient light.
    Color fogTint = Color::white;
    float fogStart = 30;
    float fogEnd = 300;

    // How brightly stars show wherever the sky is dark.
    float stars = 0;

    static Lighting& current();
    static void describe(Type<Lighting>& type);
};

// Makes its values the scene's lighting whenever it is enabled. Content gives the fields of Lighting directly.
class Environment : public Component, public Lighting {
public:
    static void describe(Type<Environment>& type);

private:
    void onEnable() override;
};

} // namespace engine
