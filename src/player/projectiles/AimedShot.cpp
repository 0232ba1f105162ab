#include "player/projectiles/AimedShot.h"

#include "engine/physics/Physics.h"
#include "player/projectiles/bulletManager.h"

Vec3 AimedShot::scatter(float spread)
{
    return {Random::range(-spread, spread), Random::range(-spread, spread), Random::range(-spread, spread)};
}

namespace {

// A shot stops at anything solid, and at a volume only when it is there to take hits (a creature's soft spot): those of
// the scanner, checkpoints and the like would be invisible walls.
std::optional<RayHit> firstStop(const Ray& aim, LayerMask layers)
{
    return Physics::raycastFor("gotHit", 1.f, aim, infinity, layers);
}

} // namespace

bool AimedShot::reaches(const Ray& sight, const SceneObject& target)
{
    const auto hit = firstStop(sight, LayerMask::rays);
    for (const SceneObject* struck = hit ? &hit->object() : nullptr; struck; struck = struck->parent().get())
        if (struck == &target)
            return true;
    return false;
}

void AimedShot::launch(SceneObject& projectile) const
{
    const auto hit = firstStop(aim, layers);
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
