/*
 * Gives a terrain node its turn at asking the planet's pools for a prop. After a settling time and
 * a random wait, the routine registers a landable node with scenePropsManager and then rolls the
 * spawn percentage. On success a type is drawn by weight and handed to the pools, which decide
 * what object appears.
 */
#include "planet/props/propManager.h"

#include "engine/render/Renderer.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/props/scenePropsManager.h"

namespace {

const Registered<propManager> registered;

// Seconds in which the node's piece of terrain may still be taken away.
constexpr float settleTime = 0.125f;
// Seconds over which a planet's props are spread, so that no frame makes many.
constexpr float shortestWait = 0.1f;
constexpr float longestWait = 6;

} // namespace

void propManager::prop::describe(Type<prop>& type)
{
    type.field("type", &prop::type).field("chanceType", &prop::chanceType).field("chance", &prop::chance);
}

void propManager::describe(Type<propManager>& type)
{
    type.field("propTypes", &propManager::propTypes)
        .field("spawnPropChance", &propManager::spawnPropChance)
        .field("landableNode", &propManager::landableNode)
        .field("parentProp", &propManager::parentProp)
        .message("spawnRandomObject", &propManager::spawnRandomObject);
}

float propManager::prop::weight() const
{
    if (chanceType == chanceType::staticChance)
        return chance;
    const auto livability = static_cast<float>(atmosphereManager::livability);
    // At livability 30 a livable type is raised from 30 to 50 and a notLivable type gets 70. The
    // floor keeps an ill-suited type in the draw, only less often.
    return clamp(chanceType == chanceType::livable ? livability : 100 - livability, 50, 100);
}

void propManager::onStart()
{
    if (const Ref<Renderer> marker = get<Renderer>())
        marker->setEnabled(false);
    start(delaySpawn());
}

Routine propManager::delaySpawn()
{
    co_await seconds(settleTime);
    co_await seconds(Random::range(shortestWait, longestWait));
    if (const auto props = scenePropsManager::props(); props && landableNode)
        props->addLandingNode(object());
    spawnRandomObject();
}

void propManager::spawnRandomObject()
{
    if (Random::range(0.f, 100.f) <= spawnPropChance) {
        const prop* chosen = drawType();
        if (!chosen)
            return;
        // The prop goes under the node's parent, not the node, because the node itself may be
        // destroyed below.
        if (const auto props = scenePropsManager::props())
            props->spawnNewProp(chosen->type, object(), parentProp ? object().parent() : nullptr);
    }
    if (!landableNode)
        object().destroy();
}

const propManager::prop* propManager::drawType() const
{
    float sum = 0;
    for (const prop& entry : propTypes)
        sum += entry.weight();
    const float drawn = Random::range(0.f, sum);

    float max = 0;
    // Weights 25 and 50 sum to 75; a draw of 40 is above the first running total, 25, and stops at
    // the second, 75. Both loops add in the same order, so the last total equals the sum and
    // rounding can't strand a draw.
    for (const prop& entry : propTypes) {
        max += entry.weight();
        if (drawn <= max)
            return &entry;
    }
    return nullptr;
}
