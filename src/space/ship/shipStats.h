#pragma once

#include "game.h"

// Eases the widths of a fuel bar and a hull bar towards the ship's gauges. Either may be left out.
class shipStats : public Component {
public:
    Ref<SceneObject> fuelBar;
    Ref<SceneObject> hullBar;

    // One frame's step toward that share of its full width.
    static void easeBar(SceneObject& bar, float share);

    static void describe(Type<shipStats>& type);

private:
    void update() override;
};
