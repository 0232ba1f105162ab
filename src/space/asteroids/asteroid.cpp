/*
 * Runs the rock that damages the ship and the two pickups that reward it. A rock answers solid
 * collisions and shots, and is only switched off when it breaks, so enabling it again gives it
 * full health and a new fade. The pickups answer triggers instead, and are destroyed once an
 * object tagged Player has touched them.
 */
#include "space/asteroids/asteroid.h"

#include "economy/currency/chunksManager.h"
#include "economy/currency/resourcesPage.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "ui/audio/sfxManager.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<asteroid, asteroidHealthRing, asteroidLoot> registered;

// The ends of the dissolve shader's range.
constexpr float unseen = -0.5f;
constexpr float whole = 0.65f;

// The effect is optional, and is placed before the pickup goes because it needs the position.
void collect(SceneObject& pickup, const Template& effect)
{
    if (effect)
        instantiate(*effect, pickup.position());
    pickup.destroy();
}

} // namespace

void asteroid::describe(Type<asteroid>& type)
{
    type.field("health", &asteroid::health)
        .field("hitDamage", &asteroid::hitDamage)
        .field("explodeParticle", &asteroid::explodeParticle)
        .message("gotHit", &asteroid::gotHit);
}

void asteroid::onEnable()
{
    // Restored on every enable, not once at the start, because a rock that broke comes back with
    // its health used up.
    curHealth = health;
    start(materialise());
}

// Covers 1.15 units at one unit a second, so the fade takes about 1.15 seconds.
Routine asteroid::materialise()
{
    const Ref<Renderer> rend = get<Renderer>();
    for (float dissolve = unseen; dissolve < whole; dissolve += Time::delta()) {
        rend->material().setNumber("_DissolvePower", dissolve);
        co_await nextFrame();
    }
    // The loop stops short of the end value, so it is set here exactly.
    rend->material().setNumber("_DissolvePower", whole);
}

void asteroid::onCollisionEnter(const Collision& collision)
{
    SceneObject& other = collision.collider->object();
    if (!other.hasTag("Player"))
        return;
    other.broadcast("asteroidHit", hitDamage);
    // Touching the ship breaks the rock whatever health it has left.
    doDestroy();
}

void asteroid::gotHit(float amount)
{
    curHealth -= amount;
    // Exactly zero counts as broken: with a health of 1, two hits of 0.5 are enough.
    if (curHealth <= 0)
        doDestroy();
}

void asteroid::doDestroy()
{
    instantiate(*explodeParticle, object().position());
    object().setActive(false);
}

void asteroidHealthRing::describe(Type<asteroidHealthRing>& type)
{
    type.field("ringParticle", &asteroidHealthRing::ringParticle).field("lifeTime", &asteroidHealthRing::lifeTime);
}

void asteroidHealthRing::update()
{
    // Grows from the zero scale set at creation, quickly at first and then ever slower: at 60
    // frames a second, each frame adds 5 percent of what is missing.
    object().setLocalScale(lerp(object().localScale(), Vec3::one, 3 * Time::delta()));
}

void asteroidHealthRing::onTriggerEnter(Collider& other)
{
    if (!other.object().hasTag("Player"))
        return;
    other.object().broadcast("addRingHealth");
    collect(object(), ringParticle);
}

void asteroidLoot::describe(Type<asteroidLoot>& type)
{
    type.field("resources", &asteroidLoot::resources)
        .field("resourceMin", &asteroidLoot::resourceMin)
        .field("resourceMax", &asteroidLoot::resourceMax)
        .field("chunksMin", &asteroidLoot::chunksMin)
        .field("chunksMax", &asteroidLoot::chunksMax)
        .field("lifeTime", &asteroidLoot::lifeTime)
        .field("destroyParticle", &asteroidLoot::destroyParticle);
}

void asteroidLoot::onTriggerEnter(Collider& other)
{
    if (!other.object().hasTag("Player"))
        return;
    applyRewards();
    collect(object(), destroyParticle);
}

void asteroidLoot::applyRewards()
{
    std::string name = "Chunks";
    int amount = 0;
    // The upper bound is excluded, so this draws 0 or 1, an even chance between a resource and
    // chunks. With the default bounds that pays 1 to 4 of a resource or 5 to 9 chunks.
    if (Random::range(0, 2) == 1) {
        name = Random::pick(resources);
        amount = Random::range(resourceMin, resourceMax);
        if (resourcesPage::resource)
            resourcesPage::resource->addResource(name, amount);
    } else {
        amount = Random::range(chunksMin, chunksMax);
        chunksManager::chunks += amount;
    }
    notificationManager::notify()->showNotification(fmt::format("+{} {}", amount, name), 1.5f, nullptr, false);
    sfxManager::sfx()->PlaySingleSoundName("pickup2");
}
