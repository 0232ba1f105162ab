#pragma once

#include "game.h"

// A shot whose outcome is settled at once by a ray from the eye; the projectile only carries the news.
struct AimedShot {
    // Spread is measured this far ahead.
    static constexpr float aimDistance = 100;

    Ray aim;
    LayerMask layers = LayerMask::rays;
    // What lies further away is not hurt.
    float range = aimDistance;
    float damage = 0;
    // Where it flies when the ray meets nothing.
    Vec3 fallback;

    // Up to `spread` on each axis.
    static Vec3 scatter(float spread);
    // Does nothing for a projectile without a bulletManager.
    void launch(SceneObject& projectile) const;
    // Whether a shot along `sight` would strike the target or a part of it first.
    static bool reaches(const Ray& sight, const SceneObject& target);
};
