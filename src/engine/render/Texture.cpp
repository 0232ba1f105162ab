#include "engine/render/Texture.h"

#include "engine/paint/Drawing.h"
#include "engine/paint/Portrait.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <limits>
#include <system_error>
#include <thread>

namespace engine {
namespace {

const RegisteredAsset<Texture> registered;

constexpr float largestSide = 2048;
// Pixels a unit. The first is for uses that cannot tell how large they appear, such as sprites in the scene.
constexpr float usualDensity = 4;
constexpr float defaultDetail = 16;
// Up to this many pixels a sprite is painted to fit exactly. Above, sizes come in steps, so that a growing image
// does not ask for a new picture in every frame.
constexpr float largestExactSide = 96;
constexpr float stepsPerDoubling = 4;
// Dragging the window's edge passes through many sizes that are never needed again.
constexpr std::size_t mostRepaints = 48;
// Of a render target shown on the interface, so that a box that is resized a little at a time does not ask for a new
// picture in every frame.
constexpr int targetStep = 16;
// Threads that paint sprites at once, this one among them.
constexpr std::size_t mostHelpers = 8;
// The edits of parts that are remembered. A renderer that missed more sends the whole.
constexpr std::size_t mostAreas = 256;

std::uint64_t nextStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

float longerSide(Vec2 size)
{
    return std::max(size.x, size.y);
}

Vec2 readSize(const Node& node)
{
    const Vec2 size = node.as<Vec2>();
    if (!(size.x >= 1 && size.y >= 1) || longerSide(size) > largestSide)
        node.fail("a texture measures 1 to 2048 each way");
    return size;
}

} // namespace

Texture::Texture() : stamp(nextStamp()), areasFrom(stamp) {}

Asset<Texture> Texture::fromContent(const Node& recipe)
{
    if (recipe.has("target")) {
        recipe.allowKeys({"target"});
        const Vec2 size = readSize(recipe["target"]);
        return renderTarget(roundToInt(size.x), roundToInt(size.y));
    }

    recipe.allowKeys({"size", "border", "detail", "shapes", "portrait"});
    const auto texture = Asset<Texture>::make();
    const bool isPortrait = recipe.has("portrait");
    const Vec2 size = recipe["size"] ? readSize(recipe["size"]) : isPortrait ? Vec2{64, 64} : Vec2{24, 24};
    texture->naturalSize = size;
    texture->margin = recipe.get("border", 0.f);
    if (texture->margin < 0 || texture->margin * 2 > std::min(size.x, size.y))
        recipe["border"].fail("a border takes at most half the size");
    texture->detail = std::min(recipe.get("detail", defaultDetail), largestSide / longerSide(size));

    const auto drawing = std::make_shared<Drawing>(isPortrait ? recipe["shapes"] : recipe.require("shapes"), size);
    const auto portrait = isPortrait ? std::make_shared<Portrait>(recipe.require("portrait")) : nullptr;
    texture->paintsAnywhere = !portrait;
    texture->painter = [drawing, portrait](int width, int height) {
        Sheet sheet(width, height);
        drawing->paint(sheet);
        if (portrait)
            portrait->paint(sheet);
        return sheet.toPicture();
    };
    texture->setDensity(usualDensity);
    return texture;
}

Asset<Texture> Texture::fromPicture(Picture picture)
{
    const auto texture = Asset<Texture>::make();
    texture->naturalSize = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
    texture->painted = std::move(picture);
    return texture;
}

Asset<Texture> Texture::renderTarget(int width, int height)
{
    const auto texture = fromPicture({std::max(width, 1), std::max(height, 1)});
    texture->target = true;
    return texture;
}

Asset<Texture> Texture::sharpened(const Asset<Texture>& texture, float density)
{
    if (!texture || !texture->painter)
        return texture;
    const float units = longerSide(texture->naturalSize);
    float side = clamp(units * density, 2, units * texture->detail);
    if (side > largestExactSide && texture->margin == 0)
        side = std::exp2(std::ceil(std::log2(side) * stepsPerDoubling) / stepsPerDoubling);

    if (texture->repaints.size() > mostRepaints)
        texture->repaints.clear();
    Asset<Texture>& repaint = texture->repaints[roundToInt(side)];
    if (!repaint) {
        repaint = Asset<Texture>::make();
        repaint->naturalSize = texture->naturalSize;
        repaint->margin = texture->margin;
        repaint->detail = texture->detail;
        repaint->painter = texture->painter;
        repaint->paintsAnywhere = texture->paintsAnywhere;
        repaint->setDensity(std::round(side) / units);
    }
    return repaint;
}

PixelSize Texture::fittedTarget(PixelSize authored, Vec2 shown)
{
    const bool wide = authored.width >= authored.height;
    const int longest = wide ? authored.width : authored.height;
    const int shortest = wide ? authored.height : authored.width;
    // Stretched to cover the shown rectangle on both sides.
    const float needed = std::max(wide ? shown.x : shown.y, (wide ? shown.y : shown.x) * longest / shortest);
    if (!(needed > 0) || needed >= longest)
        return authored;
    const int longer = std::min(longest, std::max(targetStep, (static_cast<int>(std::ceil(needed)) + targetStep - 1) /
                                                                  targetStep * targetStep));
    const int shorter = clampInt(roundToInt(static_cast<float>(longer) * shortest / longest), 1, shortest);
    return wide ? PixelSize{longer, shorter} : PixelSize{shorter, longer};
}

void Texture::showAt(Vec2 pixels)
{
    shown = {std::max(shown.x, pixels.x), std::max(shown.y, pixels.y)};
}

Vec2 Texture::takeShown()
{
    return std::exchange(shown, {});
}

void Texture::setDensity(float density)
{
    const Vec2 pixels = naturalSize * std::min(density, detail);
    painted = {std::max(roundToInt(pixels.x), 1), std::max(roundToInt(pixels.y), 1)};
}

const Picture& Texture::picture() const
{
    if (painter && painted.pixels.empty())
        painted = painter(painted.width, painted.height);
    return painted;
}

void Texture::paintAll(std::span<const Texture* const> textures)
{
    std::vector<const Texture*> waiting;
    for (const Texture* texture : textures)
        if (texture->painter && texture->painted.pixels.empty() && texture->paintsAnywhere)
            waiting.push_back(texture);
    // The largest first, so that it is not left to one thread at the end while the others have finished.
    std::ranges::stable_sort(waiting, std::greater{},
                             [](const Texture* texture) { return texture->painted.width * texture->painted.height; });
    std::atomic<std::size_t> next = 0;
    const auto paintSome = [&] {
        for (std::size_t index; (index = next++) < waiting.size();)
            waiting[index]->picture();
    };
    const std::size_t helpers =
        std::min<std::size_t>({waiting.size(), std::thread::hardware_concurrency(), mostHelpers});
    std::vector<std::future<void>> helping;
    try {
        for (std::size_t helper = 1; helper < helpers; ++helper)
            helping.push_back(std::async(std::launch::async, paintSome));
    } catch (const std::system_error&) {
        // Without another thread to be had, those that there are paint the rest.
    }
    paintSome();
    for (std::future<void>& helper : helping)
        helper.get();
    for (const Texture* texture : textures)
        texture->picture();
}

Picture& Texture::edit()
{
    picture();
    painter = nullptr;
    repaints.clear();
    stamp = nextStamp();
    areas.clear();
    areasFrom = stamp;
    return painted;
}

Picture& Texture::edit(Area area)
{
    std::vector<std::pair<std::uint64_t, Area>> kept = std::move(areas);
    const std::uint64_t keptFrom = areasFrom;
    Picture& pixels = edit();
    areas = std::move(kept);
    areasFrom = keptFrom;
    area.x = std::clamp(area.x, 0, pixels.width);
    area.y = std::clamp(area.y, 0, pixels.height);
    area.width = std::clamp(area.width, 0, pixels.width - area.x);
    area.height = std::clamp(area.height, 0, pixels.height - area.y);
    areas.emplace_back(stamp, area);
    if (areas.size() > mostAreas) {
        areasFrom = areas.front().first;
        areas.erase(areas.begin());
    }
    editedInParts = true;
    return pixels;
}

std::optional<Texture::Area> Texture::changedSince(std::uint64_t revision) const
{
    if (revision == stamp)
        return Area{};
    if (revision < areasFrom || revision > stamp)
        return std::nullopt;
    int left = std::numeric_limits<int>::max();
    int bottom = left;
    int right = 0;
    int top = 0;
    for (const auto& [made, area] : areas) {
        if (made <= revision || area.width == 0 || area.height == 0)
            continue;
        left = std::min(left, area.x);
        bottom = std::min(bottom, area.y);
        right = std::max(right, area.x + area.width);
        top = std::max(top, area.y + area.height);
    }
    if (right == 0)
        return Area{};
    return Area{left, bottom, right - left, top - bottom};
}

} // namespace engine
