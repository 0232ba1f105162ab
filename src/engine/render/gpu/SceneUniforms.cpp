/*
 * Fills the block of values that the shaders share, step by step: `of` starts it from a view,
 * setAir adds ambient light and fog, and setSun and setWind build on what is already there. Light
 * colours pass through linearLight, while fog and sky colours are stored without that step.
 */
#include "engine/render/gpu/SceneUniforms.h"

#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// A low sun falls on the ground at a slant; this keeps the ground bright under it.
constexpr float sunGain = 1.25f;
constexpr float hazeShare = 0.45f;

// How far a vertex sways in calm air, and how much further for each unit of "_scaleadj".
constexpr float calmReach = 0.08f;
constexpr float gustReach = 5;
constexpr float swaysPerSpeed = 0.07f;

Vec3 channels(Color color)
{
    return {color.r, color.g, color.b};
}

struct Ambient {
    Color above;
    Color around;
    Color below;
};

Ambient ambientOf(const Lighting& lighting)
{
    if (lighting.ambientMode == Lighting::AmbientMode::flat)
        return {lighting.ambient, lighting.ambient, lighting.ambient};
    if (lighting.ambientMode == Lighting::AmbientMode::graded)
        return {lighting.ambientSky, lighting.ambientEquator, lighting.ambientGround};
    // In the remaining mode the sides are mixed from sky and fog: 0.5 for both gives 0.35 + 0.09 =
    // 0.44, and about 0.3 from below.
    const Color around = lighting.ambientSky * 0.7f + lighting.fogColor * 0.18f;
    return {lighting.ambientSky, around, around * 0.68f};
}

} // namespace

// Squaring stands in for the display's curve, so a channel of 0.5 gives 0.25 of the light. A
// negative intensity counts as none.
Vec3 linearLight(Color color, float intensity)
{
    return channels(color * color) * std::max(intensity, 0.f);
}

SceneUniforms SceneUniforms::of(const View& view)
{
    // toClip is built with the eye at the origin, so it expects positions relative to `eye`.
    View fromEye = view;
    fromEye.position = {};
    return {.toClip = fromEye.worldToClip(),
            .eye = view.position,
            .time = Time::sinceSceneLoad(),
            .forward = view.forward,
            .orthographic = view.lens.orthographic ? 1.f : 0.f};
}

void SceneUniforms::setAir(const Lighting& lighting, Color background)
{
    const Ambient ambient = ambientOf(lighting);
    ambientAbove = linearLight(ambient.above, lighting.ambientIntensity);
    ambientAround = linearLight(ambient.around, lighting.ambientIntensity);
    ambientBelow = linearLight(ambient.below, lighting.ambientIntensity);
    fogColor = channels(lighting.fogColor * lighting.fogTint);
    skyColor = channels(background);
    stars = lighting.stars;
    // Without fog, fogScale keeps what it had, which is 0 in a fresh block.
    if (lighting.fog)
        setFog(lighting.fogColor * lighting.fogTint, lighting.fogStart, lighting.fogEnd);
}

void SceneUniforms::setFog(Color color, float start, float end, float most)
{
    fogColor = channels(color);
    fogMost = most;
    // From 10 to 60 the scale is 0.02 and the offset -0.2, so distance * scale + offset runs from
    // 0 to 1. The floor keeps an end at or before the start from dividing by zero or turning the
    // fog round.
    fogScale = 1 / std::max(end - start, 0.001f);
    fogOffset = -start * fogScale;
}

float SceneUniforms::fogStart() const
{
    return fogScale > 0 ? -fogOffset / fogScale : 0;
}

void SceneUniforms::setSun(const Light& sun)
{
    toSun = -sun.object().forward();
    sunLight = linearLight(sun.color, sun.intensity * sunGain);
    if (sun.flare) {
        sunDisc = clamp01(sun.intensity * 2);
        // The haze goes into the room that the fog's colour leaves below 1: a fog of 0.8 and a
        // white sun of intensity 1 give 0.2 * 0.45 * 0.8 = 0.072. So fogColor must be set by now.
        const Color room{1 - fogColor.x, 1 - fogColor.y, 1 - fogColor.z};
        const float airBrightness = std::max({fogColor.x, fogColor.y, fogColor.z});
        sunHaze = channels(room * sun.color * sun.color) * (hazeShare * clamp01(sun.intensity) * airBrightness);
    }
}

void SceneUniforms::setWind()
{
    windPhase = time * Material::global("_speedadj") * swaysPerSpeed;
    // With "_distadj" at 1, a "_scaleadj" of 0.1 gives 0.08 + 5 * 0.1 = 0.58.
    windReach = Material::global("_distadj") * (calmReach + gustReach * Material::global("_scaleadj"));
}

void SceneUniforms::setStudioLight()
{
    toSun = Vec3{-0.45f, 0.65f, -0.6f}.normalized();
    sunLight = linearLight({1, 0.97f, 0.92f}, 0.9f);
    ambientAbove = linearLight({0.6f, 0.64f, 0.72f});
    ambientAround = linearLight({0.5f, 0.53f, 0.62f});
    ambientBelow = linearLight({0.36f, 0.36f, 0.44f});
    fogColor = skyColor = {0.5f, 0.6f, 0.7f};
}

} // namespace engine
