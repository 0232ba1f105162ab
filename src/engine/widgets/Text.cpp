/*
 * Shows text in two settings: Text inside a widget's rectangle, and TextMesh as a renderer in the
 * scene. Both hand their string and style to a TextLayout at each question, and it breaks the
 * lines again when one of them has changed. Fields can therefore be written directly, with no call
 * to announce it.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/Brush.h"

namespace engine {

static const Registered<Text, TextMesh> registered;

void Text::describe(Type<Text>& type)
{
    type.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("align", &Text::align)
        .field("bold", &Text::bold)
        .field("wrap", &Text::wrap)
        .field("capitals", &Text::capitals)
        .field("letterSpacing", &Text::letterSpacing)
        .field("lineSpacing", &Text::lineSpacing)
        .field("shrinkTo", &Text::shrinkTo)
        .field("shadow", &Text::shadow)
        .message("setText", &Text::setText);
}

TextStyle Text::style(float width) const
{
    return {fontSize, bold, wrap ? width : infinity, capitals, letterSpacing, lineSpacing};
}

const TextLayout& Text::layoutIn(Vec2 room) const
{
    // The room stays infinite here, so the plain path below never shrinks the font.
    TextStyle wanted = style(room.x);
    if (shrinkTo <= 0)
        return wrapped.update(text, wanted);
    // Without wrapping the height is left open, and the width alone makes the font shrink.
    wanted.room = {room.x, wrap ? room.y : infinity};
    wanted.smallestSize = shrinkTo;
    return fitted.update(text, wanted);
}

std::vector<int> Text::lineStarts() const
{
    // Asking for the rectangle brings placement up to date first, and an object without a widget
    // is given one.
    return layoutIn(Widget::of(object()).rect().size()).lineStarts();
}

Vec2 Text::preferredSize() const
{
    return {sizeWithin(infinity).x, sizeWithin(Widget::of(object()).rect().size().x).y};
}

Vec2 Text::sizeWithin(float width) const
{
    const Vec2 natural = unwrapped.update(text, style(infinity)).size();
    // Text that fits on its natural lines leaves the wrapped layout untouched: 180 wide in 200
    // needs no second pass, in 120 it does.
    return natural.x <= width ? natural : wrapped.update(text, style(width)).size();
}

void Text::paint(Brush& brush, Rect rect, Color shown) const
{
    const TextLayout& layout = layoutIn(rect.size());
    if (shadow.a > 0) {
        // Right and down by a sixteenth of the font size, at least 1: size 32 drops by 2, size 8
        // by 1. Painted first, so that the text covers it.
        const Vec2 drop = Vec2{1, -1} * std::max(fontSize / 16, 1.f);
        layout.paint(brush, {rect.min + drop, rect.max + drop}, align, shadow.withAlpha(shadow.a * shown.a));
    }
    layout.paint(brush, rect, align, shown);
}

TextMesh::TextMesh()
{
    castShadows = false;
}

// Defined here because the header merely declares Batches, and unique_ptr needs the whole type to
// delete it.
TextMesh::~TextMesh() = default;

void TextMesh::describe(Type<TextMesh>& type)
{
    type.base<Renderer>()
        .field("text", &TextMesh::text)
        .field("color", &TextMesh::color)
        .field("lineHeight", &TextMesh::lineHeight)
        .field("align", &TextMesh::align)
        .field("bold", &TextMesh::bold)
        .field("wrapWidth", &TextMesh::wrapWidth)
        .message("setText", &TextMesh::setText);
}

const TextLayout& TextMesh::layout() const
{
    // Turns the line height into a font size: 1 / 1.2 is about 0.83.
    return laidOut.update(text, {lineHeight / TextStyle::lineHeight, bold, wrapWidth > 0 ? wrapWidth : infinity});
}

Bounds TextMesh::localBounds() const
{
    // An empty rectangle at the origin makes the text hang from it: topLeft runs right and down,
    // center spreads evenly around it.
    const Rect rect = layout().boundsIn({}, align);
    return {toVec3(rect.min), toVec3(rect.max)};
}

void TextMesh::draw(DrawList& list, const Camera&)
{
    constexpr float pixelsPerEm = 96;
    if (!batches)
        batches = std::make_unique<Batches>(true);
    batches->begin();
    {
        // Times the font size of lineHeight / 1.2 this gives 96, whatever the line height. The
        // brush goes out of scope before finish() is called.
        Brush brush(*batches, {}, pixelsPerEm * TextStyle::lineHeight / lineHeight, false);
        layout().paint(brush, {}, align, Color::white);
    }
    for (const DrawItem& item : batches->finish())
        list.push_back({item.mesh, 0, item.material, object().matrix(), color});
}

} // namespace engine
