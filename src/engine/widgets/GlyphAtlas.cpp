#include "engine/widgets/GlyphAtlas.h"

#include "engine/paint/Font.h"

#include <bit>

namespace engine {
namespace {

constexpr float smallestSize = 4;
constexpr float largestSize = 320;
// Dragging the window's edge passes through many sizes that are never needed again.
constexpr std::size_t mostAtlases = 64;
// Light text on a dark ground looks thinner than its coverage.
constexpr float coverageGamma = 0.85f;

// A page holds about ten ems a side, but a large size gets one of a few glyphs at a time: those are most often a
// number that counts, and a new page goes to the graphics card whole, which for a page of 1024 pixels takes a
// software rasteriser some 20 ms. A glyph with its gaps stays well within two ems.
int pageSide(float size)
{
    const unsigned tenEms = std::bit_ceil(static_cast<unsigned>(size * 10));
    const unsigned fewGlyphs = std::max(256u, std::bit_ceil(static_cast<unsigned>(std::ceil(size * 2))));
    return static_cast<int>(std::min({tenEms, fewGlyphs, 1024u}));
}

} // namespace

GlyphAtlas& GlyphAtlas::get(bool bold, float pixelsPerEm)
{
    static std::map<std::pair<bool, int>, GlyphAtlas> atlases;
    static std::uint64_t uses = 0;

    const int halfPixels = roundToInt(clamp(pixelsPerEm, smallestSize, largestSize) * 2);
    GlyphAtlas& atlas = atlases.try_emplace({bold, halfPixels}, bold, halfPixels / 2.f).first->second;
    atlas.lastUse = ++uses;
    if (atlases.size() > mostAtlases)
        atlases.erase(std::ranges::min_element(atlases, {}, [](const auto& entry) { return entry.second.lastUse; }));
    return atlas;
}

GlyphAtlas::GlyphAtlas(bool heavy, float size) : pixelsPerEm(size), bold(heavy), side(pageSide(size)) {}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, int phase)
{
    const auto [entry, isNew] = glyphs.try_emplace(character * phases + phase);
    if (isNew)
        entry->second = render(character, phase);
    return entry->second;
}

void GlyphAtlas::makeRoom(int width, int height)
{
    if (shelfX + width > side) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (!page || shelfY + height > side) {
        page = Texture::fromPicture({side, side, std::vector<Color32>(side * side, {255, 255, 255, 0})});
        shelfX = shelfY = shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
}

GlyphAtlas::Glyph GlyphAtlas::render(char32_t character, int phase)
{
    const Font::Bitmap bitmap = Font::get(bold).render(character, pixelsPerEm, static_cast<float>(phase) / phases);
    if (bitmap.coverage.empty())
        return {};
    // Keeps neighbours out of a glyph that is filtered down.
    const int gap = 1 + static_cast<int>(pixelsPerEm / 16);
    makeRoom(bitmap.width + 2 * gap, bitmap.height + 2 * gap);

    Picture& picture = page->edit({shelfX + gap, shelfY + gap, bitmap.width, bitmap.height});
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float covered = bitmap.coverage[(bitmap.height - 1 - y) * bitmap.width + x] / 255.f;
            picture.pixels[(shelfY + gap + y) * side + shelfX + gap + x] =
                Color32::from(Color::white.withAlpha(std::pow(covered, coverageGamma)));
        }
    }

    // A clear rim of one pixel lets the edges fade out when the glyph is off the pixel grid.
    const Vec2 size{bitmap.width + 2.f, bitmap.height + 2.f};
    const Vec2 fromPen{bitmap.left - 1.f, bitmap.top - bitmap.height - 1.f};
    const Vec2 onPage{shelfX + gap - 1.f, shelfY + gap - 1.f};
    shelfX += bitmap.width + 2 * gap;
    return {page, {fromPen, fromPen + size}, {onPage / side, (onPage + size) / side}};
}

} // namespace engine
