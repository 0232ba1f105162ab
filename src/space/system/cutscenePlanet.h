#pragma once

#include "game.h"

// The planet seen during the approach, which takes the colour of its own fog.
class cutscenePlanet : public Component {
public:
    // The first of the scene.
    static inline Ref<cutscenePlanet> planet;

    // A second model that is coloured alike; may be none.
    Ref<SceneObject> planet2Water;

    void updatePlanetColors(Color other);

    static void describe(Type<cutscenePlanet>& type);

private:
    void onStart() override;
};
