/*
 * Turns the living particles into one mesh, rebuilt at every draw, and lists it as a single entry.
 * draw chooses between two builders: one copies a solid shape for each particle, the other adds a
 * flat picture that faces the camera or lies across a direction. Both take size and colour from
 * the same helpers and write world positions, so the entry needs no matrix of its own. The entry
 * points at the member mesh, which the next draw overwrites.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Footprint.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A billboard fades out between these distances from the eye, in its own widths, before it can fill the screen.
constexpr float nearFadeStart = 0.9f;
constexpr float nearFadeEnd = 0.4f;
constexpr float faintestAlpha = 0.004f;

template <class T>
T overLife(const std::vector<T>& values, float life, T fallback)
{
    if (values.empty())
        return fallback;
    // With the values 1, 3, 0 and a life of 0.75, place is 1.5 and the result lies halfway between
    // 3 and 0, at 1.5.
    const float place = clamp01(life) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At the end of life index is already the last one, so the upper neighbour is held inside the
    // list.
    return lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

const std::vector<Vec2> wholeSquare = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// `across` and `along` reach from the centre to the edges; `corners` are the uv of a convex polygon within them.
void addFlat(Mesh& mesh, Vec3 center, Vec3 across, Vec3 along, Vec3 normal, Color32 color,
             const std::vector<Vec2>& corners)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 uv : corners)
        mesh.vertices.push_back({center + across * (2 * uv.x - 1) + along * (2 * uv.y - 1), normal, color, uv});
    // A fan around the first corner, which only suits convex polygons: four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        for (const std::uint32_t index : {0u, corner - 1, corner})
            mesh.surfaces[0].indices.push_back(first + index);
}

} // namespace

const Mesh* ParticleSystem::solid() const
{
    // Null is what sends draw and defaultMaterial down the billboard path.
    return mesh ? mesh.get() : solidOf(look);
}

Asset<Material> ParticleSystem::defaultMaterial(int) const
{
    return solid() ? Material::plain() : materialOf(look, additive);
}

float ParticleSystem::sizeOf(const Particle& particle) const
{
    return particle.size * particle.scale * overLife(sizes, particle.life(), 1.f);
}

Color ParticleSystem::colorOf(const Particle& particle) const
{
    return particle.color * overLife(colors, particle.life(), Color::white);
}

float ParticleSystem::presenceOf(const Particle& particle) const
{
    // Life 0.1 with a fadeIn of 0.2 gives 0.5. A fade of 0 means none, and the test also avoids
    // dividing by it.
    const float coming = fadeIn > 0 ? clamp01(particle.life() / fadeIn) : 1;
    const float going = fadeOut > 0 ? clamp01((1 - particle.life()) / fadeOut) : 1;
    return coming * going;
}

void ParticleSystem::draw(DrawList& list, const Camera& camera)
{
    drawn.vertices.clear();
    drawn.surfaces.resize(1);
    drawn.surfaces[0].indices.clear();

    // World-space particles took the object's pose and scale when they were born, so applying them
    // here would count them twice.
    const Mat4 toWorld = worldSpace ? Mat4{} : object().matrix();
    const float scale = worldSpace ? 1 : objectScale();
    if (const Mesh* shape = solid())
        buildSolids(*shape, toWorld, scale);
    else
        buildBillboards(camera, toWorld, scale);

    drawn.changed();
    if (!drawn.vertices.empty())
        list.push_back({&drawn, 0, sharedMaterial().get(), {}, Color::white.shaded(brightness)});
}

// A solid cannot fade, so it grows and shrinks instead.
void ParticleSystem::buildSolids(const Mesh& shape, const Mat4& toWorld, float scale)
{
    for (const Particle& particle : particles) {
        const Vec3 center = toWorld.point(particle.position);
        const Quat turn = Quat::angleAxis(particle.angle(), particle.axis);
        // The root makes the area, not the width, follow the presence: at 0.25 the solid is half
        // as wide.
        const float width = sizeOf(particle) * scale * std::sqrt(presenceOf(particle));
        const Color tint = colorOf(particle);
        const float shine = overLife(glow, particle.life(), 0.f);

        // The shape's indices count from its own first vertex, so they are shifted past the
        // vertices already added.
        const auto first = static_cast<std::uint32_t>(drawn.vertices.size());
        for (const Vertex& vertex : shape.vertices)
            drawn.vertices.push_back({center + turn * vertex.position * width,
                                      turn * vertex.normal,
                                      Color32::from(vertex.color.toColor() * tint),
                                      {std::max(vertex.uv.x, shine), 0}});
        for (const Mesh::Surface& surface : shape.surfaces)
            for (const std::uint32_t index : surface.indices)
                drawn.surfaces[0].indices.push_back(first + index);
    }
}

void ParticleSystem::buildBillboards(const Camera& camera, const Mat4& toWorld, float scale)
{
    const Vec3 eye = camera.object().position();
    const Vec3 gaze = camera.object().forward();
    // The negated direction makes the normal below, which points backward, come out along
    // `direction`.
    const Quat facing = flat ? object().rotation() * Quat::lookRotation(-direction) : camera.object().rotation();
    const Vec3 right = facing * Vec3::right;
    const Vec3 up = facing * Vec3::up;
    const Vec3 normal = facing * Vec3::back;
    const Vec3 carried = ownDrift();
    const Asset<Material> material = sharedMaterial();
    static const Footprint whole;
    const Footprint& footprint = material ? Footprint::of(*material) : whole;

    for (const Particle& particle : particles) {
        Vec3 center = toWorld.point(particle.position);
        const float half = sizeOf(particle) * scale / 2;
        Color tint = colorOf(particle);
        tint.a *= presenceOf(particle);
        if (!flat && !camera.orthographic) {
            const float depth = dot(center - eye, gaze);
            // A particle 1 wide starts to fade at a depth of 0.9 and is gone at 0.4; one twice as
            // wide does so at twice the depths.
            tint.a *= inverseLerp(2 * half * nearFadeEnd, 2 * half * nearFadeStart, depth);
            if (nearFade > 0)
                tint.a *= inverseLerp(nearFade / 4, nearFade, depth);
        }
        if (tint.a < faintestAlpha)
            continue;

        const float turn = particle.angle() * degToRad;
        Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * half;
        Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * half;
        if (stretch > 0) {
            // The tail never reaches back beyond where the particle was born.
            const Vec3 streak = toWorld.vector(particle.velocity + carried) * std::min(stretch, particle.age);
            const Vec3 sight = camera.orthographic ? gaze : (center - eye).normalized();
            // There is no side when the particle is still or moves straight along the line of
            // sight, and it then keeps its unstretched square.
            if (const Vec3 side = cross(streak, sight).normalized(); side != Vec3::zero) {
                // Moving back by half the streak leaves the particle at the head of its tail. Half
                // a width is added at each end: a streak 2 long, seen from the side, with a half
                // of 0.1 gives a picture 2.2 long.
                center -= streak / 2;
                across = side * half;
                along = streak / 2 + cross(sight, side) * half;
            }
        }
        // Those large on the screen leave out the empty corners of their picture.
        const bool trimmed = !flat && !footprint.corners.empty() &&
                             Footprint::holdsAt(camera, *material->texture,
                                                2 * std::min(across.length(), along.length()), dot(center - eye, gaze));
        addFlat(drawn, center, across, along, normal, Color32::from(tint), trimmed ? footprint.corners : wholeSquare);
    }
}

} // namespace engine
