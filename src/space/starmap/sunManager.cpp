/*
 * Moves and recolours the sun of the star map. Shortly after the start, and again in the middle of
 * a full warp, it copies the current star colour to the light and both glows. Each warp first lets
 * rushPast push the sun backwards at growing speed. The full warp then puts it back in its resting
 * place and grows it again, while the planet warp hides it and grows the planet there instead. A
 * station has to be announced before the planet warp ends its rush, or the planet appears.
 */
#include "space/starmap/sunManager.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "space/starmap/starmapManager.h"

namespace {

const Registered<sunManager> registered;

constexpr Vec3 restPosition{0, 2, 7};
// Adds about 0.15 red, 0.14 green and hardly any blue, so the glow leans towards yellow.
constexpr Color warmth = Color{1, 235 / 255.f, 4 / 255.f, 1} * 0.15f;

// Seconds.
constexpr float spoolUpTime = 0.9f;
constexpr float rushTime = 3;
constexpr float sunGrowthTime = 3;
constexpr float planetGrowthTime = 6;

} // namespace

void sunManager::describe(Type<sunManager>& type)
{
    type.field("glow", &sunManager::glow)
        .field("bigGlow", &sunManager::bigGlow)
        .field("planet", &sunManager::planet)
        .field("usingStation", &sunManager::usingStation)
        .message("setToStation", &sunManager::setToStation)
        .message("fullWarpAnimation", &sunManager::doFullWarpAnimation)
        .message("planetWarpAnimation", &sunManager::doPlanetWarpAnimation);
}

void sunManager::onStart()
{
    start(delayColor());
}

Routine sunManager::delayColor()
{
    co_await seconds(0.1f);
    updateSunColor();
}

void sunManager::updateSunColor()
{
    const Color color = starmapManager::sunColor;
    get<Light>()->color = color;
    glow->material().setColor("_TintColor", color + warmth);
    bigGlow->material().setColor("_TintColor", color * 0.1f + Color::black);
}

Routine sunManager::rushPast(float topSpeed)
{
    co_await seconds(spoolUpTime);
    for (float speed = 0; speed < topSpeed;) {
        // The top speed divides out of the time: 15 and 30 are both reached after three seconds.
        speed += Time::delta() * topSpeed / rushTime;
        object().translate(Vec3::back * speed * Time::delta());
        co_await endOfFrame();
    }
}

Routine sunManager::doFullWarpAnimation()
{
    co_await rushPast(30);
    co_await seconds(2);

    // Rush and pause take about 5.9 seconds (0.9 + 3 + 2), so the next star's colour must be in
    // place by then.
    updateSunColor();
    object().setLocalScale(Vec3::zero);
    object().setPosition(restPosition);
    for (float age = 0; age <= sunGrowthTime;) {
        age += Time::delta();
        // Starts from the scale already reached, so each frame closes a share of the gap that is
        // left; the share climbs from almost nothing to a tenth.
        object().setLocalScale(lerp(object().localScale(), Vec3::one, age / 30));
        co_await endOfFrame();
    }
}

Routine sunManager::doPlanetWarpAnimation()
{
    // Without a parent the planet is not carried along by the rush.
    planet->setParent(nullptr);
    co_await rushPast(15);
    co_await nextFrame();

    glow->object().setActive(false);
    bigGlow->object().setActive(false);
    get<Renderer>()->setEnabled(false);
    planet->setActive(!usingStation);
    if (usingStation)
        co_return;

    planet->setPosition(restPosition);
    for (float t = 0; t <= 1;) {
        t += Time::delta() / planetGrowthTime;
        planet->setLocalScale(Vec3::one * t);
        co_await endOfFrame();
    }
}
