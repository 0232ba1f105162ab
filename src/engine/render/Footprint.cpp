#include "engine/render/Footprint.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

// In texels: what bilinear filtering of the full-size level reaches, and a little more.
constexpr float reach = 2.5f;
// A picture this many times its own size on the screen is magnified, whatever the mipmap bias.
constexpr float magnified = 2;

// Keeps the part of a convex polygon where `a * x + b * y <= limit`.
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, float a, float b, float limit)
{
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = a * from.x + b * from.y - limit;
        const float toBeyond = a * to.x + b * to.y - limit;
        if (fromBeyond <= 0)
            kept.push_back(from);
        if ((fromBeyond < 0 && toBeyond > 0) || (fromBeyond > 0 && toBeyond < 0))
            kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

} // namespace

Footprint Footprint::of(const Texture& texture)
{
    const Picture& picture = texture.picture();
    float least[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
    float most[4] = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Colours are premultiplied on the way to the screen, so a clear texel adds nothing.
            if (picture.pixels[static_cast<std::size_t>(y * picture.width + x)].a == 0)
                continue;
            const float u = static_cast<float>(x) + 0.5f;
            const float v = static_cast<float>(y) + 0.5f;
            const float along[4] = {u, v, u + v, u - v};
            for (int i = 0; i < 4; ++i) {
                least[i] = std::min(least[i], along[i]);
                most[i] = std::max(most[i], along[i]);
            }
        }

    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    // Near an edge, a repeating picture borrows from the other side.
    if (least[0] - reach < 0 || least[1] - reach < 0 || most[0] + reach > width || most[1] + reach > height)
        return {};

    std::vector<Vec2> shape = {{least[0] - reach, least[1] - reach},
                               {least[0] - reach, most[1] + reach},
                               {most[0] + reach, most[1] + reach},
                               {most[0] + reach, least[1] - reach}};
    shape = clipped(shape, -1, -1, 2 * reach - least[2]);
    shape = clipped(shape, 1, 1, most[2] + 2 * reach);
    shape = clipped(shape, -1, 1, 2 * reach - least[3]);
    shape = clipped(shape, 1, -1, most[3] + 2 * reach);
    Footprint footprint;
    for (const Vec2 corner : shape) {
        const Vec2 uv{corner.x / width, corner.y / height};
        footprint.corners.push_back(uv);
        footprint.shape.vertices.push_back({.position = {uv.x - 0.5f, uv.y - 0.5f, 0}, .normal = Vec3::back, .uv = uv});
    }
    std::vector<std::uint32_t>& indices = footprint.shape.surfaces.emplace_back().indices;
    for (std::uint32_t corner = 2; corner < footprint.corners.size(); ++corner)
        indices.insert(indices.end(), {0, corner - 1, corner});
    footprint.shape.changed();
    return footprint;
}

const Footprint& Footprint::of(const Material& material)
{
    static const Footprint whole;
    struct Known {
        std::weak_ptr<AssetBase> texture;
        Footprint footprint;
    };
    static std::map<std::uint64_t, Known> known;
    // Where clear texels are drawn opaque, or the picture is moved or repeated, the empty corners show.
    if (!material.texture || !material.isSeeThrough() || material.textureOffset() != Vec2{} ||
        material.textureOffset("_Tiling") != Vec2{1, 1})
        return whole;
    const Texture& texture = *material.texture;
    if (texture.isRenderTarget())
        return whole;
    // A revision is never reused, so an edited or dead picture's entry never answers for another. Nothing can draw
    // with a dead one, so those go whenever another comes.
    auto found = known.find(texture.revision());
    if (found == known.end()) {
        std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
        found = known.emplace(texture.revision(), Known{material.texture.owner(), of(texture)}).first;
    }
    return found->second.footprint;
}

bool Footprint::holdsAt(const Camera& camera, const Texture& texture, float across, float distance)
{
    if (camera.orthographic || distance <= 0)
        return false;
    const float pixelsPerUnit =
        static_cast<float>(Screen::height()) / 2 / std::tan(camera.fieldOfView * degToRad / 2) / distance;
    const Picture& picture = texture.picture();
    return across * pixelsPerUnit >= magnified * static_cast<float>(std::max(picture.width, picture.height));
}

} // namespace engine
