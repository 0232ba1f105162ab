#pragma once

#include "game.h"

// A stretch of track given as a curve. Tracks that name the same stretch share its markers.
class cartRail : public Component {
public:
    std::vector<Vec3> path;
    // Carts run at so many markers a second, so a wider spacing makes a faster stretch.
    float spacing = 2;

    // In running order, each facing along the curve. They are laid when first asked for.
    const std::vector<Ref<SceneObject>>& markers();

    static void describe(Type<cartRail>& type);

private:
    std::vector<Ref<SceneObject>> laid;
};
