#include "engine/render/SpriteRenderer.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectLook.h"
#include "engine/render/Footprint.h"

#include <map>

namespace engine {
namespace {

const Registered<SpriteRenderer> registered;

// One unit across, centred, of the given uv corners.
Mesh flatOf(const std::vector<Vec2>& corners)
{
    Mesh shape;
    for (const Vec2 uv : corners)
        shape.vertices.push_back({.position = {uv.x - 0.5f, uv.y - 0.5f, 0}, .normal = Vec3::back, .uv = uv});
    std::vector<std::uint32_t>& indices = shape.surfaces.emplace_back().indices;
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        indices.insert(indices.end(), {0, corner - 1, corner});
    shape.changed();
    return shape;
}

const Mesh& trimmedFor(const Footprint& footprint)
{
    static std::map<const Footprint*, Mesh> shapes;
    auto found = shapes.find(&footprint);
    if (found == shapes.end())
        found = shapes.emplace(&footprint, flatOf(footprint.corners)).first;
    return found->second;
}

} // namespace

void SpriteRenderer::describe(Type<SpriteRenderer>& type)
{
    type.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("faceCamera", &SpriteRenderer::faceCamera)
        .field("additive", &SpriteRenderer::additive);
}

Asset<Material> SpriteRenderer::defaultMaterial(int) const
{
    return materialOf(EffectLook::square, additive);
}

Bounds SpriteRenderer::localBounds() const
{
    return Bounds::around({}, faceCamera ? Vec3::one * size.length() : Vec3{std::abs(size.x), std::abs(size.y), 0});
}

void SpriteRenderer::draw(DrawList& list, const Camera& camera)
{
    static const Mesh square = flatOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    if (!sprite)
        return;
    textured = *sharedMaterial();
    textured.texture = sprite;
    const Mat4 pose = faceCamera ? Mat4::pose(object().position(), camera.object().rotation(), object().worldScale())
                                 : object().matrix();
    const Mat4 placed = pose * Mat4::pose({}, {}, toVec3(size, 1));

    // When large on the screen, the empty corners of the picture are left out. Seen aslant, a sprite is narrower.
    const Mesh* shape = &square;
    if (const Footprint& footprint = Footprint::of(textured); !footprint.corners.empty()) {
        const Vec3 eye = camera.object().position();
        const Vec3 middle = placed.point({});
        const Vec3 facing = placed.vector(Vec3::back).normalized();
        const float aslant = std::abs(dot(facing, (eye - middle).normalized()));
        const float across = std::min(placed.vector(Vec3::right).length(), placed.vector(Vec3::up).length());
        if (Footprint::holdsAt(camera, *sprite, across * aslant, dot(middle - eye, camera.object().forward())))
            shape = &trimmedFor(footprint);
    }
    list.push_back({shape, 0, &textured, placed, color});
}

} // namespace engine
