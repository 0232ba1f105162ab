#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Type.h"

namespace engine {

// Recolours shared materials whenever it is enabled. The colours stay after the scene, like any change to them.
class Palette : public Component {
public:
    struct Swatch {
        Asset<Material> material;
        std::string property = "_Color";
        Color color;

        static void describe(Type<Swatch>& type);
    };

    std::vector<Swatch> swatches;

    static void describe(Type<Palette>& type);

private:
    void onEnable() override;
};

} // namespace engine
