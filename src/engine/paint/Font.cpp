/*
 * Reads a typeface through FreeType and gives its measures, outlines and rendered glyphs. Measures
 * and outlines are loaded unscaled in font units and turned into ems, while render sets a pixel
 * size first. All of them load into the face's single glyph slot, so what a load returns must be
 * used before the next one. Kerning bypasses FreeType's own reading: the raw table is copied once
 * and searched by glyph index. takeCharacter stands apart and needs no font.
 */
#include "engine/paint/Font.h"

#include "engine/Engine.h"
#include "engine/paint/KerningTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <fmt/core.h>

#include <bit>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// An installed game carries its typefaces in a folder beside its content; a build uses the system's.
std::string typefaceFile(std::string_view fileName)
{
    namespace fs = std::filesystem;
    fs::path content = fs::path(Engine::settings().contentFolder).lexically_normal();
    // A path ending in a slash has an empty file name, and its parent is the folder itself.
    // Without this step "game/content/" would lead to "game/content/fonts" instead of
    // "game/fonts".
    if (!content.has_filename())
        content = content.parent_path();
    const fs::path carried = content.parent_path() / "fonts";
    // With an error code the check does not throw; a folder that cannot be read counts as missing
    // and the system's typeface is used.
    std::error_code ignored;
    if (fs::is_regular_file(carried / fileName, ignored))
        return (carried / fileName).string();
    return fmt::format("{}/{}", TYPEFACE_FOLDER, fileName);
}

// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;

Vec2 toPoint(const FT_Vector* vector)
{
    // FreeType's y goes up and Outline's goes down.
    return {static_cast<float>(vector->x), static_cast<float>(-vector->y)};
}

// Fits a drawing method of Outline to FreeType's callbacks, which pass the points and then the
// user pointer. Returning 0 lets the decomposition go on.
template <auto step, class... Vectors>
int trace(const Vectors*... vectors, void* outline)
{
    (static_cast<Outline*>(outline)->*step)(toPoint(vectors)...);
    return 0;
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face data = nullptr;
    // The size last set on the face; 0 until the first render.
    float pixelsPerEm = 0;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    KerningTable kerning;

    // Also frees the faces opened from the library, so `data` needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }

    float toEms(FT_Pos units) const { return static_cast<float>(units) / data->units_per_EM; }

    FT_GlyphSlot load(char32_t character, FT_Int32 flags) const
    {
        constexpr char32_t noBreakSpace = 0xa0;
        FT_Load_Char(data, character == noBreakSpace ? ' ' : character, flags);
        return data->glyph;
    }
};

Font::Font(std::string_view fileName) : face(std::make_unique<Face>())
{
    const std::string file = typefaceFile(fileName);
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->data) != 0)
        throw std::runtime_error(fmt::format("The typeface {} cannot be read. Install the package fonts-play.", file));
    face->capHeight = face->toEms(face->load('H', FT_LOAD_NO_SCALE)->metrics.horiBearingY);

    FT_ULong length = 0;
    // The first call only asks for the length, the second fills the buffer. A typeface without the
    // table leaves the length at 0, and every kerning is then 0.
    FT_Load_Sfnt_Table(face->data, TTAG_kern, 0, nullptr, &length);
    face->kerning.bytes.resize(length);
    FT_Load_Sfnt_Table(face->data, TTAG_kern, 0, face->kerning.bytes.data(), &length);
}

Font::~Font() = default;

Font& Font::get(bool bold)
{
    // The first call loads both weights, whichever is asked for, and they live until the program
    // ends.
    static Font regular("Play-Regular.ttf");
    static Font heavy("Play-Bold.ttf");
    return bold ? heavy : regular;
}

float Font::capHeight() const
{
    return face->capHeight;
}

float Font::advance(char32_t character)
{
    // Each advance is read from the typeface once and then kept.
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew)
        entry->second = face->toEms(face->load(character, FT_LOAD_NO_SCALE)->metrics.horiAdvance);
    return entry->second;
}

float Font::kerning(char32_t before, char32_t after) const
{
    return face->toEms(
        face->kerning.between(FT_Get_Char_Index(face->data, before), FT_Get_Char_Index(face->data, after)));
}

Outline Font::outline(char32_t character)
{
    using V = FT_Vector;
    // curveTo is overloaded, so these typed pointers pick the version for one control point and
    // the one for two.
    constexpr void (Outline::*conic)(Vec2, Vec2) = &Outline::curveTo;
    constexpr void (Outline::*cubic)(Vec2, Vec2, Vec2) = &Outline::curveTo;
    const FT_Outline_Funcs steps{trace<&Outline::moveTo, V>, trace<&Outline::lineTo, V>, trace<conic, V, V>,
                                 trace<cubic, V, V, V>};
    Outline inUnits;
    FT_Outline_Decompose(&face->load(character, FT_LOAD_NO_SCALE)->outline, &steps, &inUnits);
    return inUnits.mapped([&](Vec2 point) { return point * face->toEms(1); });
}

Font::Bitmap Font::render(char32_t character, float pixelsPerEm, float shift)
{
    // The size is set again only when it changes. It goes in as 64ths, so 12.5 becomes 800; with
    // no resolution given, FreeType takes 72 dpi, where a point is a pixel.
    if (std::exchange(face->pixelsPerEm, pixelsPerEm) != pixelsPerEm)
        FT_Set_Char_Size(face->data, 0, roundToInt(pixelsPerEm * subpixels), 0, 0);
    // Light hinting fits heights to the pixel grid and leaves widths alone.
    const FT_GlyphSlot glyph = face->load(character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP);
    // Moved after hinting and before rendering, so the fraction shows in the coverage: a shift of
    // 0.25 is 16 of 64 parts.
    FT_Outline_Translate(&glyph->outline, roundToInt(shift * subpixels), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& source = glyph->bitmap;
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph->bitmap_left, glyph->bitmap_top};
    // Copied row by row because the source's pitch can be wider than the glyph.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, std::back_inserter(bitmap.coverage));
    return bitmap;
}

char32_t takeCharacter(std::string_view& text)
{
    const auto take = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    // The leading ones of the first byte give the length: none is ASCII, one is a stray
    // continuation byte, and more than four is no UTF-8.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    // Keeps the lead's payload bits. For C3 A9 the length is 2, the mask 0x1f leaves 3, and 3 << 6
    // | 0x29 gives 0xE9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // Looks before taking, so a byte that breaks the sequence stays in the text and starts the
        // next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        character = character << 6 | (take() & 0x3f);
    }
    return character;
}

} // namespace engine
