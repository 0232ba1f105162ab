#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

// The glyphs of one weight at one size in pixels, rendered as they are first needed. A glyph added to a page goes
// to the graphics card alone, and the pages are small, so that a new one sends little too.
class GlyphAtlas {
public:
    // How many positions within a pixel a glyph can take.
    static constexpr int phases = 3;

    struct Glyph {
        // None for a blank.
        Asset<Texture> page;
        // In pixels from the pen, y up.
        Rect box;
        Rect uv;
    };

    // The atlas nearest to that size. Good until the next call.
    static GlyphAtlas& get(bool bold, float pixelsPerEm);

    GlyphAtlas(bool heavy, float size);

    const float pixelsPerEm;

    const Glyph& glyph(char32_t character, int phase);

private:
    Glyph render(char32_t character, int phase);
    void makeRoom(int width, int height);

    bool bold;
    std::uint64_t lastUse = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    int side;
    Asset<Texture> page;
    // Glyphs stand side by side on shelves.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace engine
