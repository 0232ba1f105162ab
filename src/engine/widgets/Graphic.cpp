/*
 * Paints images as plain rectangles, stretched sprites or nine slices. Image::paint() fits and
 * snaps the rectangle, then expresses a partial fill as cuts on the brush, which trim whatever
 * paintWhole() sends through it. The brush is made for one graphic, so cuts need no clearing
 * afterwards.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/Brush.h"

namespace engine {
namespace {

const Registered<Image> registered;

constexpr Rect wholeTexture{{0, 0}, {1, 1}};

Rect withAspect(Rect rect, Vec2 shape)
{
    // A square shape in a 200 by 100 rectangle becomes 100 by 100 about the same center. Both
    // sides of the shape must be above zero.
    const Vec2 half = shape * (std::min(rect.size().x / shape.x, rect.size().y / shape.y) / 2);
    return {rect.center() - half, rect.center() + half};
}

// Keeps what lies before that angle, clockwise from up.
Brush::Cut before(Vec2 center, float degrees)
{
    // This is a half plane, reaching back 180 degrees from the angle: 90 keeps the upper half, 180
    // the right one.
    return {center, {-std::cos(degrees * degToRad), std::sin(degrees * degToRad)}};
}

void paintSlices(Brush& brush, const Asset<Texture>& sprite, Rect rect, Color color)
{
    const Asset<Texture> texture = Texture::sharpened(sprite, brush.density);
    const Picture& picture = texture->picture();
    // Whole pixels of the sprite, so that its outline lands on whole pixels of the screen.
    const float texels = std::floor(sprite->border() * picture.width / sprite->size().x);
    const Vec2 uv{texels / picture.width, texels / picture.height};
    // If the picture has one pixel for each screen pixel, the border is measured in those. With 7
    // texels and a density of 1.5 it is 4.67 units, which is 7 pixels again.
    const bool exact = std::abs(sprite->size().x * brush.density - picture.width) < 1;
    const float border = exact ? texels / brush.density : uv.x * sprite->size().x;
    // Opposite borders may meet but not cross: a border of 6 in a rectangle 8 wide shrinks to 4.
    const float margin = std::min({border, rect.size().x / 2, rect.size().y / 2});

    const Vec2 places[] = {rect.min, rect.min + Vec2{margin, margin}, rect.max - Vec2{margin, margin}, rect.max};
    const Vec2 uvs[] = {{0, 0}, uv, Vec2{1, 1} - uv, {1, 1}};
    // The middle of a frame is large, and not worth drawing when it is clear.
    const bool hollow = picture.pixels.at(picture.height / 2 * picture.width + picture.width / 2).a == 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The same indices pick a slice's place and its part of the texture, so the two arrays
            // must keep the same order.
            const auto slice = [&](const Vec2* stops) {
                return Rect{{stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}};
            };
            if (row != 1 || column != 1 || !hollow)
                brush.paint(texture, slice(places), slice(uvs), color);
        }
    }
}

} // namespace

void Graphic::describe(Type<Graphic>& type)
{
    type.field("color", &Graphic::color)
        .field("blocksPointer", &Graphic::blocksPointer)
        .message("setAlpha", &Graphic::setAlpha)
        .message("setColor", &Graphic::setColor);
}

void Graphic::onCreate()
{
    Widget::of(object());
}

void Image::describe(Type<Image>& type)
{
    type.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fill", &Image::fill)
        .field("fillAmount", &Image::fillAmount)
        .field("keepAspect", &Image::keepAspect);
}

void Image::paint(Brush& brush, Rect rect, Color shown) const
{
    const float amount = fill == Fill::none ? 1 : clamp01(fillAmount);
    if (rect.size().x <= 0 || rect.size().y <= 0 || amount == 0)
        return;
    // The aspect comes first, since it would move edges off the pixels again.
    rect = brush.snapped(sprite && keepAspect ? withAspect(rect, sprite->size()) : rect);

    if (amount < 1 && fill == Fill::radial) {
        // A cut leaves a convex shape, so the right half and the left are painted in turn.
        const float angle = amount * 360;
        // At 0.75 the angle is 270: this pass paints the right half, the one below the lower left
        // quarter. At 0.25 only the second runs, for the upper right quarter.
        if (angle > 180) {
            brush.cuts = {before(rect.center(), 180)};
            paintWhole(brush, rect, shown);
        }
        brush.cuts = {before(rect.center(), angle > 180 ? 0 : 180), before(rect.center(), angle)};
    } else if (amount < 1) {
        // Fills from the left or from the bottom. A quarter of a rectangle from 0 to 200 is cut at
        // 50, and the lower side stays.
        brush.cuts = {{lerp(rect.min, rect.max, amount), fill == Fill::horizontal ? Vec2{-1, 0} : Vec2{0, -1}}};
    }
    paintWhole(brush, rect, shown);
}

void Image::paintWhole(Brush& brush, Rect rect, Color shown) const
{
    if (!sprite)
        return brush.paint(nullptr, rect, wholeTexture, shown);
    if (sprite->border() > 0)
        return paintSlices(brush, sprite, rect, shown);
    // The more stretched axis decides, so that neither lacks detail: a 100 by 100 sprite in 200 by
    // 50 gives 2. Slices skip this, as their corners are not stretched with the rectangle.
    const float stretch = std::max(rect.size().x / sprite->size().x, rect.size().y / sprite->size().y);
    brush.paint(Texture::sharpened(sprite, stretch * brush.density), rect, wholeTexture, shown);
}

} // namespace engine
