#pragma once

#include "engine/physics/Physics.h"
#include "game.h"

class bulletManager;

// A ship's projectile, made at a muzzle, and what the ray that decides its fate has met.
struct ShipShot {
    ShipShot(const SceneObject& bullet, const SceneObject& muzzle, Ray aim);

    // Sends it to what the ray met, or else to `fallback`. True when that will be hurt.
    bool launch(Vec3 fallback) const;

    Ref<bulletManager> projectile;
    std::optional<RayHit> hit;
};

// The ship's weapon that hits at once, and draws a beam from a muzzle to show it.
class railgunWeapon : public Component {
public:
    // One of each for every muzzle. A beam lies along its pivot's z.
    std::vector<Ref<SceneObject>> beams;
    std::vector<Ref<SceneObject>> pivots;
    Asset<AudioClip> shootSound;
    Template impactParticle;

    void activateBeam(std::size_t num, Ray aim, float damage);

    static void describe(Type<railgunWeapon>& type);

private:
    void onDisable() override;

    Routine resetBeam(std::size_t num);
};
