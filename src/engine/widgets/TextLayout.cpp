/*
 * Breaks UTF-8 text into lines, shrinks the font if it has to fit a room, and paints the letters
 * from a glyph atlas. update stores text and style and fills the lines; size, boundsIn and paint
 * then read what it left. Letters and widths are kept in ems and multiplied by the current font
 * size on use. There is at least one line at all times, even for empty text, and size relies on
 * that.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/paint/Font.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/GlyphAtlas.h"

namespace engine {
namespace {

// Canvas units. Text that was measured to fit must not wrap for a rounding error.
constexpr float tolerance = 0.01f;

// 0..1 from the left and from the bottom.
Vec2 fractionOf(TextAlign align)
{
    // Relies on the enum's rows of three and on whole-number division: right is 5, so x is 2 / 2 =
    // 1 and y is 1 - 1 / 2 = 0.5.
    const int index = static_cast<int>(align);
    return {index % 3 / 2.f, 1 - index / 3 / 2.f};
}

} // namespace

const TextLayout& TextLayout::update(const std::string& newText, const TextStyle& newStyle)
{
    if (newText == text && newStyle == style)
        return *this;
    text = newText;
    style = newStyle;
    // Shrinking changes this copy and not the style, which must stay as requested for the
    // comparison above to hold.
    fontSize = style.fontSize;
    breakLines();
    while ((size().x > style.room.x + tolerance || size().y > style.room.y + tolerance) &&
           fontSize > style.smallestSize) {
        // 50 goes to 48, the rounded-up 95 percent. At 10 that would stay 10, so subtracting 1
        // keeps the loop moving. It ends at the smallest size, even if the text still does not
        // fit.
        fontSize = std::max(std::min(fontSize - 1, std::ceil(fontSize * 0.95f)), style.smallestSize);
        breakLines();
    }
    return *this;
}

void TextLayout::breakLines()
{
    lines.clear();
    // A newline at the very end starts one more line, which stays empty.
    for (int start = 0; start >= 0;)
        start = fillLine(lines.emplace_back(Line{start}));
}

int TextLayout::fillLine(Line& line) const
{
    // The line as it stood at the last place where it may be broken.
    struct Break {
        int next = 0;
        std::size_t letters = 0;
        float width = 0;
    } lastBreak;

    Font& font = Font::get(style.bold);
    float pen = 0;
    char32_t previous = 0;
    for (std::string_view rest = std::string_view(text).substr(line.start); !rest.empty();) {
        // Where the character about to be taken begins, in bytes of the whole text.
        const int offset = countOf(text) - countOf(rest);
        char32_t character = takeCharacter(rest);
        if (character == '\n')
            return offset + 1;
        if (character == '\t')
            character = ' ';
        // Other control characters vanish, without a trace in the spacing.
        if (character < ' ')
            continue;
        if (style.capitals && character >= 'a' && character <= 'z')
            character -= 'a' - 'A';

        pen += previous ? font.kerning(previous, character) + style.letterSpacing : 0;
        const float end = pen + font.advance(character);
        // Spaces move the pen but neither count towards the width nor cause a break, so they may
        // hang over the edge.
        if (character != ' ') {
            // A hyphen allows a break if something stands before it on the line and an ASCII
            // letter follows: "re-do" may break, "-x" and "3-4" may not.
            if (previous == ' ' || (previous == '-' && line.letters.size() > 1 && std::isalpha(text[offset] & 0xff)))
                lastBreak = {offset, line.letters.size(), line.width};
            // A line takes at least one letter, however narrow the room. Otherwise the next line
            // would start at the same place forever.
            if (end * fontSize > style.wrapWidth + tolerance && !line.letters.empty()) {
                if (lastBreak.letters == 0)
                    return offset;
                // In "ab cd" with d too wide, c is taken back as well: two letters stay, and the
                // next line starts at byte 3.
                line.letters.resize(lastBreak.letters);
                line.width = lastBreak.width;
                return lastBreak.next;
            }
            line.letters.push_back({character, pen});
            line.width = end;
        }
        pen = end;
        previous = character;
    }
    return -1;
}

Vec2 TextLayout::size() const
{
    const float width = std::ranges::max_element(lines, {}, &Line::width)->width;
    // Spacing counts between lines: three lines at 1.5 take 1.2 * (1 + 2 * 1.5) = 4.8 ems, or 96
    // units at size 20.
    return Vec2{width, TextStyle::lineHeight * (1 + (countOf(lines) - 1) * style.lineSpacing)} * fontSize;
}

std::vector<int> TextLayout::lineStarts() const
{
    std::vector<int> starts;
    for (const Line& line : lines)
        starts.push_back(line.start);
    return starts;
}

Rect TextLayout::boundsIn(Rect rect, TextAlign align) const
{
    const Vec2 corner = rect.min + (rect.size() - size()) * fractionOf(align);
    return {corner, corner + size()};
}

void TextLayout::paint(Brush& brush, Rect rect, TextAlign align, Color color) const
{
    if (text.empty() || fontSize <= 0)
        return;
    GlyphAtlas& atlas = GlyphAtlas::get(style.bold, fontSize * brush.density);
    // Snapping to pixels makes sense just where the atlas was drawn at about the size wanted;
    // otherwise its glyphs are scaled.
    const bool crisp = brush.crisp && std::abs(atlas.pixelsPerEm - fontSize * brush.density) < 0.5f;
    const float unitsPerPixel = crisp ? 1 / brush.density : fontSize / atlas.pixelsPerEm;
    // Capitals stand in the middle of their line.
    float baseline =
        boundsIn(rect, align).max.y - (TextStyle::lineHeight + Font::get(style.bold).capHeight()) / 2 * fontSize;

    for (const Line& line : lines) {
        const float left = rect.min.x + (rect.size().x - line.width * fontSize) * fractionOf(align).x;
        for (const Letter& letter : line.letters) {
            Vec2 pen{left + letter.x * fontSize, baseline};
            int phase = 0;
            if (crisp) {
                // Rounds x to the nearest phase and y to the nearest pixel. With four phases, x =
                // 10.3 becomes 10.425: pixel 10, phase 1. 10.9 becomes 11.025: pixel 11, phase 0.
                const Vec2 pixel = brush.toPixels(pen) + Vec2{0.5f / GlyphAtlas::phases, 0.51f};
                phase = clampInt(floorToInt(repeat(pixel.x, 1) * GlyphAtlas::phases), 0, GlyphAtlas::phases - 1);
                pen = brush.fromPixels({std::floor(pixel.x), std::floor(pixel.y)});
            }
            if (const auto& [page, box, uv] = atlas.glyph(letter.character, phase); page)
                brush.paint(page, {pen + box.min * unitsPerPixel, pen + box.max * unitsPerPixel}, uv, color);
        }
        baseline -= TextStyle::lineHeight * style.lineSpacing * fontSize;
    }
}

} // namespace engine
