#include "player/projectiles/AimedShot.h"

#include "engine/physics/Physics.h"
#include "player/projectiles/bulletManager.h"

Vec3 AimedShot::scatter(float spread)
{
    return {Random::range(-spread, spread), Random::range(-spread, spread), Random::range(-spread, spread)};
}

void AimedShot::launch(SceneObject& projectile) const
{
    const auto hit = Physics::raycast(aim, infinity, layers);
    if (!hit)
        Log::info("Shooting at nothing");
    const Ref<bulletManager> bullet = projectile.get<bulletManager>();
    if (!bullet)
        return;

    if (!hit) {
        bullet->setDestination(fallback, nullptr);
    } else if (hit->distance < range) {
        bullet->setDestination(hit->point, hit->object());
        bullet->setDamage(damage);
    } else {
        bullet->cancelParticle();
        bullet->setDestination(hit->point, nullptr);
    }
}
