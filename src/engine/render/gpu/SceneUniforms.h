#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mat4.h"

namespace engine {

class Light;
struct Lighting;
struct View;

// What all shaders know of the view, the light and the air: the block `Scene` of shaders/scene.glsl, in its layout.
struct SceneUniforms {
    Mat4 toClip;
    Mat4 toShadow;
    Vec3 eye;
    float time = 0;
    Vec3 forward;
    float orthographic = 0;
    Vec3 toSun = Vec3::up;
    float sunDisc = 0;
    Vec3 sunLight;
    float stars = 0;
    Vec3 ambientAbove;
    float windPhase = 0;
    Vec3 ambientAround;
    float windReach = 0;
    Vec3 ambientBelow;
    float fogScale = 0;
    Vec3 fogColor;
    float fogOffset = 0;
    Vec3 skyColor;
    float shadowFadeScale = 0;
    Vec3 sunHaze;
    float shadowLift = 0;
    Vec2 shadowFocus;
    // The most that the fog hides.
    float fogMost = 1;
    float padding = 0;

    // With no light at all.
    static SceneUniforms of(const View& view);

    void setAir(const Lighting& lighting, Color background);
    // After setAir, in place of the scene's fog.
    void setFog(Color color, float start, float end, float most = 1);
    // How far along the view the fog begins.
    float fogStart() const;
    // After setAir.
    void setSun(const Light& sun);
    void setWind();
    // The fixed light of models inside pages.
    void setStudioLight();
};

// The energy of a light that shows a white surface in that colour.
Vec3 linearLight(Color color, float intensity = 1);

} // namespace engine
