/*
 * Swings an object's x angle between random targets. onStart fixes the limits from the wind at
 * that moment, while update reads the wind afresh for the pace, so a later change of wind alters
 * the speed of the sway but not its limits.
 */
#include "planet/wind/applyWind.h"

#include "engine/render/Renderer.h"
#include "planet/climate/atmosphereManager.h"

namespace {

const Registered<applyWind> registered;

constexpr float startDelay = 4;
// A stronger wind sways faster, but no further.
constexpr float fullWind = 50;
constexpr float degreesPerWind = 0.028125f;
constexpr float widestSwing = 15;

} // namespace

void applyWind::describe(Type<applyWind>& type)
{
    type.field("strength", &applyWind::strength);
}

void applyWind::onStart()
{
    rend = get<Renderer>();
    if (strength == 0)
        return setEnabled(false);
    // At wind 20 and strength 2 this is 20 * 0.028125 * 2 = 1.125 degrees, which leaves angleMin
    // at 0.
    angleMax = clamp(atmosphereManager::windSpeed, 0, fullWind) * degreesPerWind * strength;
    angleMin = clamp(angleMax - widestSwing, 0, widestSwing) * strength;
    start(waitToStart());
}

Routine applyWind::waitToStart()
{
    co_await seconds(startDelay);
    canUse = true;
}

void applyWind::update()
{
    if (!canUse || !rend || !rend->isVisible())
        return;
    // At wind 20, with strength and extraSpeed both 1, goTime gains 2 a second, so a swing lasts
    // half a second.
    goTime += strength * extraSpeed * Time::delta() * atmosphereManager::windSpeed / 10;
    object().setEulerAngles(object().eulerAngles().withX(lerp(oldAngle, targetAngle, goTime)));
    if (goTime > 1)
        newTargetAngle();
}

void applyWind::newTargetAngle()
{
    goTime = 0;
    // The next swing starts where the last one was heading, which keeps the angle from jumping.
    oldAngle = targetAngle;
    extraSpeed = Random::range(0.85f, 1.15f);
    targetAngle = Random::range(angleMin, angleMax);
    // A swing of less than a degree is lengthened in its own direction: at strength 1, one from
    // 0.5 to 0.8 goes on to 1.8.
    if (const float swing = targetAngle - oldAngle; swing != 0 && std::abs(swing) < 1)
        targetAngle += sign(swing) * strength;
}
