#include "world/loot/lootCrate.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/props/propId.h"

namespace {

const Registered<lootCrate> registered;

constexpr float flashTime = 0.1f;
// Bright enough to drown the colours of the model, which it multiplies.
constexpr Color flashColor{16, 16, 16, 1};
constexpr float shakesPerSecond = 40;
constexpr float pauseAfterShake = 0.05f;
constexpr int mostDrops = 3;
constexpr int sideForce = 300;
constexpr int leastLift = 200;
constexpr int mostLift = 400;

} // namespace

void lootCrate::describe(Type<lootCrate>& type)
{
    type.field("health", &lootCrate::health)
        .field("shakeTime", &lootCrate::shakeTime)
        .field("shakeIntensity", &lootCrate::shakeIntensity)
        .field("breakParticle", &lootCrate::breakParticle)
        .field("loot", &lootCrate::loot)
        .field("callEvent", &lootCrate::callEvent)
        .message("gotHit", &lootCrate::gotHit)
        .message("explosionHit", &lootCrate::explosionHit);
}

void lootCrate::gotHit(float amount)
{
    if (health <= 0)
        return;
    health -= amount;
    if (health <= 0)
        openCrate();
    else
        start(doFlash());
}

void lootCrate::explosionHit(float amount)
{
    gotHit(amount);
}

void lootCrate::openCrate()
{
    if (const auto prop = get<propId>())
        prop->propDestroyed();
    start(doDestroy());
}

Routine lootCrate::doFlash()
{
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

Routine lootCrate::doShake(float time)
{
    const Vec3 rest = object().position();
    const auto jolt = [this] { return Random::range(-shakeIntensity, shakeIntensity); };
    for (float steps = 0; steps < time * shakesPerSecond; ++steps) {
        object().setPosition(rest + Vec3{jolt(), jolt(), jolt()});
        co_await seconds(1 / shakesPerSecond);
    }
}

Routine lootCrate::doDestroy()
{
    start(doFlash());
    start(doShake(shakeTime));
    co_await seconds(shakeTime + pauseAfterShake);
    if (!loot.empty())
        dropLoot();
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    if (callEvent)
        callEvent->send("callEvent");
    object().setActive(false);
}

void lootCrate::dropLoot()
{
    const auto force = [](int from, int to) { return static_cast<float>(Random::range(from, to)); };
    for (int drops = Random::range(1, mostDrops + 1); drops > 0; --drops)
        if (const auto body = instantiate(*Random::pick(loot), object().position()).get<RigidBody>())
            body->addForce({force(-sideForce, sideForce), force(leastLift, mostLift), force(-sideForce, sideForce)});
}
