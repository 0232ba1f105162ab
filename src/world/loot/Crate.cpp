/*
 * Takes damage by message, flashes when a hit leaves it standing, and at zero health shakes, drops
 * its loot and vanishes. The base runs this whole sequence, and a derived crate supplies only
 * `dropLoot`.
 */
#include "world/loot/Crate.h"

#include "engine/render/Renderer.h"
#include "foundation/props/propId.h"

namespace {

constexpr float flashTime = 0.1f;
// Bright enough to drown the colours of the model, which it multiplies.
constexpr Color flashColor{16, 16, 16, 1};
constexpr float shakesPerSecond = 40;
constexpr float pauseAfterShake = 0.05f;

} // namespace

void Crate::describe(Type<Crate>& type)
{
    type.field("health", &Crate::health)
        .field("shakeTime", &Crate::shakeTime)
        .field("shakeIntensity", &Crate::shakeIntensity)
        .field("breakParticle", &Crate::breakParticle)
        .field("callEvent", &Crate::callEvent)
        .message("gotHit", &Crate::gotHit)
        .message("explosionHit", &Crate::explosionHit);
}

void Crate::gotHit(float amount)
{
    // Health stays at or below zero through the shake, so further hits can't open the crate twice.
    // With health 3, hits of 2 leave 1, then -1, which opens it.
    if (health <= 0)
        return;
    health -= amount;
    if (health <= 0)
        openCrate();
    else
        start(doFlash());
}

void Crate::explosionHit(float amount)
{
    gotHit(amount);
}

void Crate::openCrate()
{
    if (const auto prop = get<propId>())
        prop->propDestroyed();
    start(doDestroy());
}

Routine Crate::doFlash()
{
    // A second flash begun during the first would take the white materials for the originals and
    // leave the crate white for good.
    if (std::exchange(flashing, true))
        co_return;
    const auto renderer = get<Renderer>();
    const std::vector<Asset<Material>> origMats = renderer->sharedMaterials();
    const auto white = Asset<Material>::make(Material::Shader::unlit);
    white->setColor(flashColor);
    renderer->setMaterials(std::vector(origMats.size(), white));
    co_await seconds(flashTime);
    renderer->setMaterials(origMats);
    flashing = false;
}

Routine Crate::doShake(float time)
{
    const Vec3 rest = object().position();
    const auto jolt = [this] { return Random::range(-shakeIntensity, shakeIntensity); };
    for (float steps = 0; steps < time * shakesPerSecond; ++steps) {
        // Measured from `rest`, so the jolts don't add up and the crate strays no further than
        // `shakeIntensity` on each axis.
        object().setPosition(rest + Vec3{jolt(), jolt(), jolt()});
        co_await seconds(1 / shakesPerSecond);
    }
}

Routine Crate::doDestroy()
{
    start(doFlash());
    start(doShake(shakeTime));
    co_await seconds(shakeTime + pauseAfterShake);
    dropLoot();
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    if (callEvent)
        callEvent->send("callEvent");
    object().setActive(false);
}
