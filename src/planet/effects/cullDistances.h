#pragma once

#include "game.h"

// Gives its camera a drawing distance for each listed layer: half to one and a half times the base, by the
// view-distance option.
class cullDistances : public Component {
public:
    struct cullLayer {
        std::string layerName;
        float clipDistance = 0;

        static void describe(Type<cullLayer>& type);
    };

    // The last one started.
    static inline Ref<cullDistances> cull;

    std::vector<cullLayer> cullLayers;

    void doCullUpdate();

    static void describe(Type<cullDistances>& type);

private:
    void onStart() override { cull = this; }
    void onEnable() override { doCullUpdate(); }
    void update() override;

    // The option as last applied.
    float value = -1;
};
