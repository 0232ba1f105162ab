/*
 * Paints the flat particle pictures and builds the solid particle meshes in code. For a flat look,
 * materialOf has paint run pixelOf over a square picture and wraps the result in a material, kept
 * from the first request on for each pair of look and blending. For a solid one, solidOf returns a
 * mesh that regularSolid assembled from bare corner points. Both hand out shared objects that last
 * as long as the program.
 */
#include "engine/render/EffectLook.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {
namespace {

constexpr int pictureSize = 96;

// Opaque inside, with an edge about a pixel wide.
float within(float distance, float limit)
{
    // Coordinates span 2 over the picture, so this factor turns a distance into texels: 0.01
    // inside the limit gives an alpha of 0.48.
    return clamp01((limit - distance) * pictureSize / 2);
}

// A hexagon cut into three shades, like a faceted ball.
Color hexagonAt(Vec2 p)
{
    constexpr float apothem = 0.85f;
    // The distance along the nearest edge normal, (1, 0) or (0.5, 0.866), with the absolute values
    // folding all six sides onto these two.
    const float reach = std::max(std::abs(p.x), std::abs(p.x) * 0.5f + std::abs(p.y) * 0.866f);
    // 0.577 is the tangent of 30 degrees, which gives the upper shade a third of the turn; x = 0
    // divides the rest.
    const float shade = p.y > std::abs(p.x) * 0.577f ? 1 : (p.x < 0 ? 0.9f : 0.8f);
    return Color::white.shaded(shade).withAlpha(within(reach, apothem));
}

// `p` is in -1..1.
Color pixelOf(EffectLook look, Vec2 p)
{
    const float r = p.length();
    const float falloff = smoothStep(1, 0, r);
    float alpha = 1;
    switch (look) {
    case EffectLook::soft:
        alpha = falloff * lerp(falloff, 1, 0.4f);
        break;
    case EffectLook::puff: {
        const float angle = std::atan2(p.y, p.x);
        // Whole multiples of the angle make the outline meet itself where atan2 jumps from pi to
        // -pi. It stays between 0.815 and 0.985, inside the picture.
        const float edge = 0.9f + 0.025f * std::sin(7 * angle) + 0.06f * std::sin(3 * angle + 1);
        return Color::white.shaded(0.9f + 0.1f * p.y).withAlpha(smoothStep(0, 1, (edge - r) / 0.6f));
    }
    case EffectLook::hexagon:
        return hexagonAt(p);
    case EffectLook::ring:
        // Rises slowly to its peak at 0.93, then drops to nothing by 0.98: halfway up, at 0.74,
        // the cube leaves only 0.125.
        alpha = std::pow(inverseLerp(0.55f, 0.93f, r), 3.f) * inverseLerp(0.98f, 0.93f, r);
        break;
    case EffectLook::bubble:
        alpha = (0.1f + 0.8f * std::pow(r, 6.f)) * within(r, 0.97f) + within(distance(p, {-0.35f, 0.4f}), 0.16f);
        break;
    case EffectLook::star:
        // Positive only near the axes, which makes four points: (0.5, 0) gives about 0.5, while
        // (0.5, 0.5) is clamped to 0 and has just the glow.
        alpha = 1.6f * clamp01(1 - std::pow(std::abs(p.x), 0.55f) - std::pow(std::abs(p.y), 0.55f)) +
                0.3f * falloff * falloff;
        break;
    default:
        break;
    }
    return Color::white.withAlpha(alpha);
}

Asset<Texture> paint(EffectLook look)
{
    // Samples texel centres, so the first and last lie at -0.99 and 0.99 and the picture is
    // symmetric.
    const auto across = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) * 2 / pictureSize - 1; };
    Picture picture{pictureSize, pictureSize};
    for (int y = 0; y < pictureSize; ++y)
        for (int x = 0; x < pictureSize; ++x)
            picture.pixels.push_back(Color32::from(pixelOf(look, {across(x), across(y)})));
    return Texture::fromPicture(std::move(picture));
}

// The flat-shaded solid whose faces are those triples of corners that all lie within `edge` of each other.
Mesh regularSolid(const std::vector<Vec3>& corners, float edge, Vec3 scale)
{
    Mesh mesh;
    std::vector<std::uint32_t>& indices = mesh.surfaces.emplace_back().indices;
    const auto addIfFace = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (std::max({distance(a, b), distance(b, c), distance(c, a)}) > edge)
            return;
        // The corners surround the origin, so a face whose normal points against its own corner is
        // wound inwards and gets turned.
        if (dot(cross(b - a, c - a), a) < 0)
            std::swap(b, c);
        // Corners are not shared between faces; otherwise the normals would be smoothed across the
        // edges.
        for (const Vec3 corner : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({corner.normalized() * scale / 2});
        }
    };
    for (auto a = corners.begin(); a != corners.end(); ++a)
        for (auto b = a + 1; b != corners.end(); ++b)
            for (auto c = b + 1; c != corners.end(); ++c)
                addIfFace(*a, *b, *c);
    // Must follow the scaling, which tilts the faces.
    mesh.recomputeNormals();
    mesh.changed();
    return mesh;
}

Mesh icosahedron()
{
    // With these corners neighbours are 2 apart and the next nearest 3.24, so a limit of 2.1 picks
    // out exactly the 20 faces.
    constexpr float golden = 1.618f;
    std::vector<Vec3> corners;
    for (const float near : {-1.f, 1.f})
        for (const float far : {-golden, golden})
            corners.insert(corners.end(), {{0, near, far}, {near, far, 0}, {far, 0, near}});
    return regularSolid(corners, 2.1f, Vec3::one);
}

} // namespace

const Asset<Material>& materialOf(EffectLook look, bool additive)
{
    // Map nodes stay in place, so a returned reference survives later insertions.
    static std::map<std::pair<EffectLook, bool>, Asset<Material>> materials;
    Asset<Material>& material = materials[{look, additive}];
    if (!material) {
        material = Asset<Material>::make(additive ? Material::Shader::additive : Material::Shader::unlit);
        material->blended = !additive;
        material->twoSided = true;
        if (look != EffectLook::square)
            material->texture = paint(look);
    }
    return material;
}

const Mesh* solidOf(EffectLook look)
{
    static const Mesh shard = regularSolid({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, 3, {1.1f, 0.7f, 1.7f});
    static const Mesh chunk = icosahedron();
    if (look == EffectLook::shard)
        return &shard;
    return look == EffectLook::chunk ? &chunk : nullptr;
}

} // namespace engine
