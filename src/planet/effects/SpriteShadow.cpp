/*
 * Builds a flat square on a child object and, each frame, casts a ray down to place it on the
 * ground and tilt it to the slope. The child is made on creation, so that the start, which gives
 * it mesh and material, and the updates can rely on it.
 */
#include "planet/effects/SpriteShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace {

const Registered<SpriteShadow> registered;

constexpr int shadowLayer = 1;
constexpr float reach = 100;
constexpr Vec3 outOfSight{0, -10000, 0};

// Lies in the XZ plane around the origin: a side of 2 reaches from -1 to 1. Its two triangles
// share the diagonal between corners 0 and 2.
Asset<Mesh> square(float side)
{
    const auto mesh = Asset<Mesh>::make();
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        mesh->vertices.push_back({.position = Vec3{uv.x - 0.5f, 0, uv.y - 0.5f} * side, .uv = uv});
    mesh->surfaceFor(nullptr).indices = {0, 1, 2, 0, 2, 3};
    mesh->changed();
    return mesh;
}

} // namespace

void SpriteShadow::describe(Type<SpriteShadow>& type)
{
    type.field("shadowMaterial", &SpriteShadow::shadowMaterial)
        .field("spriteSize", &SpriteShadow::spriteSize)
        .field("raycastLayer", &SpriteShadow::raycastLayer)
        .field("shadowOffsetY", &SpriteShadow::shadowOffsetY);
}

void SpriteShadow::onCreate()
{
    SceneObject& shadow = SceneObject::create("SpriteShadow");
    shadow.setLayer(shadowLayer);
    shadow.setParentKeepingLocalPose(object());
    shadowRenderer = shadow.add<MeshRenderer>();
}

void SpriteShadow::onStart()
{
    shadowRenderer->setMesh(square(spriteSize));
    shadowRenderer->setMaterial(shadowMaterial);
}

void SpriteShadow::update()
{
    // Starts one unit above the object, so ground level with its origin is still hit; that leaves
    // 99 units of reach below it.
    const auto hit =
        Physics::raycast({object().position() + Vec3::up, Vec3::down}, reach, LayerMask::only(raycastLayer));
    shadowRenderer->setEnabled(hit.has_value());
    SceneObject& shadow = shadowRenderer->object();
    // The small lift keeps the square from lying in the same plane as the ground, where the two
    // would flicker.
    shadow.setPosition(hit ? hit->point + Vec3::up * shadowOffsetY : outOfSight);
    if (hit)
        shadow.setRotation(Quat::fromTo(Vec3::up, hit->normal));
}
