/*
 * Draws a model into a sheet without a graphics device. The constructor reads the recipe and fixes
 * the view; paint loads the mesh, turns it, scales it to fit and fills its triangles into a finer
 * grid of samples with a depth test. That grid is then averaged down and blended over what the
 * sheet already holds. There is no perspective, so z serves only for depth, and smaller is nearer.
 */
#include "engine/paint/Portrait.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// Degrees. A creature faces -z, so this shows three quarters of its front, a little from above.
constexpr float defaultTurn = -40;
constexpr float defaultTilt = 15;
// The share of the tighter side that the model fills at zoom 1.
constexpr float filledShare = 0.92f;

// `normal` is already turned into the view, so the lights stay fixed to the picture however the
// model is turned.
Color shade(const Vertex& vertex, Vec3 normal, const Material* material)
{
    constexpr Vec3 toKeyLight{-0.48f, 0.64f, -0.6f};
    constexpr Vec3 toRimLight{0.9f, 0.3f, 0.3f};
    // Alpha is 0 in both lights, so adding them changes only the colour.
    constexpr Color key{0.72f, 0.68f, 0.6f, 0};
    constexpr Color rim{0.2f, 0.34f, 0.45f, 0};
    constexpr Color below{0.42f, 0.42f, 0.52f};
    constexpr Color above{0.6f, 0.63f, 0.7f};

    const Color surface = vertex.color.toColor() * (material ? material->color() : Color::white);
    if (material && material->shader == Material::Shader::unlit)
        return surface;
    // The base light goes from `below` for a normal pointing down to `above` for one pointing up.
    const Color light = lerp(below, above, normal.y / 2 + 0.5f) + key * clamp01(dot(normal, toKeyLight)) +
                        rim * clamp01(dot(normal, toRimLight));
    // `uv.x` is a mixing amount here: 0 keeps the light, 1 replaces it with a constant that
    // ignores the normal.
    return surface * lerp(light, Color::white.shaded(1.15f), vertex.uv.x);
}

// Triangles with a depth test, on a finer grid than the sheet's. Positions are in samples, y up.
class Samples {
public:
    // Up to 160 pixels wide there are 3 by 3 samples per pixel, above that 2 by 2: 160 gives 480
    // columns, 161 gives 322.
    explicit Samples(const Sheet& sheet)
        : perPixel(sheet.width > 160 ? 2 : 3), width(sheet.width * perPixel), height(sheet.height * perPixel),
          colors(width * height), depths(width * height, infinity)
    {}

    // These stay declared in this order and before the vectors, since each is initialised from
    // earlier ones.
    const int perPixel;
    const int width;
    const int height;

    void triangle(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& shades)
    {
        const auto [a, b, c] = corners;
        // Twice the area, with a sign for the winding. The weights below are divided by it, so
        // triangles of either winding are drawn. One seen edge-on has none and is skipped.
        const float area = cross(b - a, c - a).z;
        if (area == 0)
            return;
        // Cut off at 0 here and at the grid's size in the loops, so a model zoomed past the edges
        // stays within the vectors.
        const Vec3 low = highest(lowest(a, lowest(b, c)), Vec3::zero);
        const Vec3 high = highest(a, highest(b, c));
        for (int y = floorToInt(low.y); y < height && y < high.y; ++y) {
            for (int x = floorToInt(low.x); x < width && x < high.x; ++x) {
                const Vec3 sample{x + 0.5f, y + 0.5f, 0};
                const float u = cross(b - sample, c - sample).z / area;
                const float v = cross(c - sample, a - sample).z / area;
                const float w = cross(a - sample, b - sample).z / area;
                const float depth = a.z * u + b.z * v + c.z * w;
                // At equal depth the sample drawn first stays.
                if (u < 0 || v < 0 || w < 0 || depth >= depths[y * width + x])
                    continue;
                depths[y * width + x] = depth;
                // A covered sample is opaque, whatever the alpha of its material.
                colors[y * width + x] = Color32::from((shades[0] * u + shades[1] * v + shades[2] * w).withAlpha(1));
            }
        }
    }

    void layOver(Sheet& sheet) const
    {
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < sheet.width; ++x) {
                Color sum = Color::clear;
                for (int i = 0; i < perPixel * perPixel; ++i)
                    sum = sum + colors[(y * perPixel + i / perPixel) * width + x * perPixel + i % perPixel].toColor();
                // Divides by the covered samples for the colour and by all of them for the alpha:
                // 4 of 9 covered gives their average at alpha 4/9, so edges do not darken. The row
                // is flipped because samples count y up.
                if (sum.a > 0)
                    sheet.blend(x, sheet.height - 1 - y, (sum / sum.a).withAlpha(sum.a / (perPixel * perPixel)));
            }
        }
    }

private:
    std::vector<Color32> colors;
    std::vector<float> depths;
};

// Glass and glows would hide what is behind them.
bool isSeeThrough(const Material* material)
{
    // Transparent materials with an alpha of 0.5 or more are still drawn, as solid ones.
    return material && (material->shader == Material::Shader::additive ||
                        (material->shader == Material::Shader::transparent && material->color().a < 0.5f));
}

Asset<Mesh> loadModel(const Node& model)
{
    // A model that cannot be built is logged, and painting goes on with a newly made mesh.
    try {
        return Asset<Mesh>::from(model);
    } catch (const ContentError& error) {
        Log::fault("{}", error.what());
        return Asset<Mesh>::make();
    }
}

} // namespace

Portrait::Portrait(const Node& recipe)
{
    const Node options = recipe.isMap() ? recipe : Node{};
    options.allowKeys({"model", "turn", "tilt", "roll", "zoom", "focus"});
    model = options ? options.require("model") : recipe;
    // A name is only mentioned here and loaded in paint. A model written out in the recipe is
    // built at once and the result dropped, so its errors leave the constructor.
    if (model.isScalar())
        Content::mention(Mesh::folder, model);
    else
        Asset<Mesh>::from(model);
    // Applied from right to left: turn, then tilt, then roll, which spins the finished view.
    view = Quat::euler(0, 0, options.get("roll", 0.f)) * Quat::euler(-options.get("tilt", defaultTilt), 0, 0) *
           Quat::euler(0, options.get("turn", defaultTurn), 0);
    zoom = options.get("zoom", zoom);
    focus = options.get("focus", focus);
}

void Portrait::paint(Sheet& sheet) const
{
    const Asset<Mesh> mesh = loadModel(model);
    Bounds seen;
    // Counts all vertices, even those of see-through surfaces that are not drawn.
    for (const Vertex& vertex : mesh->vertices)
        seen.add(view * vertex.position);

    Samples samples(sheet);
    // The side with the larger ratio decides. A model 2 wide and 1 high on 300 by 300 samples gets
    // 0.92 * 150 = 138 samples per unit, so it is 276 wide. The tiny minimum avoids dividing by
    // zero.
    const float scale =
        zoom * filledShare / std::max({seen.size().x / samples.width, seen.size().y / samples.height, 1e-9f});
    const Vec3 middle = seen.min + seen.size() * toVec3(focus);
    const Vec3 center{samples.width / 2.f, samples.height / 2.f, 0};
    for (const Mesh::Surface& surface : mesh->surfaces) {
        if (isSeeThrough(surface.material.get()))
            continue;
        // Indices left over after the last full three are ignored.
        for (std::size_t first = 0; first + 2 < surface.indices.size(); first += 3) {
            std::array<Vec3, 3> corners;
            std::array<Color, 3> shades;
            for (std::size_t i = 0; i < 3; ++i) {
                const Vertex& vertex = mesh->vertices[surface.indices[first + i]];
                corners[i] = center + (view * vertex.position - middle) * scale;
                shades[i] = shade(vertex, view * vertex.normal, surface.material.get());
            }
            samples.triangle(corners, shades);
        }
    }
    samples.layOver(sheet);
}

} // namespace engine
