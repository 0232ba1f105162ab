#include "engine/render/SpriteRenderer.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectLook.h"
#include "engine/render/Footprint.h"

#include <map>

namespace engine {
namespace {

const Registered<SpriteRenderer> registered;

Mesh unitSquare()
{
    Mesh square;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        square.vertices.push_back({.position = {uv.x - 0.5f, uv.y - 0.5f, 0}, .normal = Vec3::back, .uv = uv});
    square.surfaces = {{{0, 1, 2, 0, 2, 3}}};
    square.changed();
    return square;
}

// The material with the picture as its texture, one for each pair, so that sprites drawn one after another with the
// same picture share a call. It is copied afresh on each use, so a change to the material shows at once.
const Material& textured(const Asset<Material>& material, const Asset<Texture>& sprite)
{
    struct Copy {
        std::weak_ptr<Material> material;
        Material copy;
    };
    static std::map<std::pair<const Material*, const Texture*>, Copy> copies;
    auto found = copies.find({material.get(), sprite.get()});
    if (found == copies.end() || found->second.material.expired()) {
        // What died can draw no more, and its address may come back for another. A copy holds its picture itself, so
        // no sprite shows that picture once the copy is all that holds it.
        std::erase_if(copies, [](const auto& entry) {
            return entry.second.material.expired() || entry.second.copy.texture.owner().use_count() <= 1;
        });
        found = copies.insert_or_assign({material.get(), sprite.get()}, Copy{material.owner(), *material}).first;
    }
    found->second.copy = *material;
    found->second.copy.texture = sprite;
    return found->second.copy;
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
    static const Mesh square = unitSquare();
    if (!sprite)
        return;
    const Material& shown = textured(sharedMaterial(), sprite);
    const Mat4 pose = faceCamera ? Mat4::pose(object().position(), camera.object().rotation(), object().worldScale())
                                 : object().matrix();
    const Mat4 placed = pose * Mat4::pose({}, {}, toVec3(size, 1));

    // When large on the screen, the empty corners of the picture are left out. Seen aslant, a sprite is narrower.
    const Mesh* shape = &square;
    if (const Footprint& footprint = Footprint::of(shown); !footprint.corners.empty()) {
        const Vec3 eye = camera.object().position();
        const Vec3 middle = placed.point({});
        const Vec3 facing = placed.vector(Vec3::back).normalized();
        const float aslant = std::abs(dot(facing, (eye - middle).normalized()));
        const float across = std::min(placed.vector(Vec3::right).length(), placed.vector(Vec3::up).length());
        if (Footprint::holdsAt(camera, *sprite, across * aslant, dot(middle - eye, camera.object().forward())))
            shape = &footprint.shape;
    }
    list.push_back({shape, 0, &shown, placed, color});
}

} // namespace engine
