#pragma once

#include "engine/scene/Type.h"

namespace engine {

// Shines along its object's z. The brightest sun lights the scene; of the other lights, the few that matter most.
class Light : public Component {
public:
    enum class Kind { sun, point, spot };

    Kind kind = Kind::point;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;
    // The whole cone, in degrees.
    float spotAngle = 45;
    // Only a sun casts them.
    bool shadows = false;
    // Whether a sun shows in the sky.
    bool flare = true;

    // The enabled ones.
    static const std::vector<Ref<Light>>& all();

    static void describe(Type<Light>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
