/*
 * Reads shapes from recipes once, then paints them onto sheets of whatever size. The constructor
 * works out every copy of a shape's outline and its ink in the drawing's own units; `paint` scales
 * the outlines to pixels, gathers a shape's copies in one Coverage, and blends or erases through
 * it. Shapes go on in the order of the recipes, so later ones act on what earlier ones left.
 */
#include "engine/paint/Drawing.h"

#include "engine/paint/Coverage.h"
#include "engine/paint/Figures.h"

namespace engine {
namespace {

enum class Mirror { none, x, y, both };

// The message in readCopies spells this number out, so change both together.
constexpr int mostRepeats = 360;

Outline turned(const Outline& outline, Vec2 center, float degrees)
{
    const Vec2 right = clockDirection(degrees + 90);
    const Vec2 down = clockDirection(degrees + 180);
    return outline.mapped([&](Vec2 p) { return center + right * (p.x - center.x) + down * (p.y - center.y); });
}

void addMirrored(std::vector<Outline>& copies, Vec2 center, Vec2 flip)
{
    // Goes over a copy of the list, as adding to the one being walked would invalidate the loop
    // and never end it.
    for (const Outline& outline : std::vector(copies))
        copies.push_back(outline.mapped([&](Vec2 p) { return center + (p - center) * flip; }));
}

} // namespace

Drawing::Drawing(const Node& recipes, Vec2 units) : size(units)
{
    for (const Node& shape : recipes.items()) {
        shapes.push_back({readCopies(shape), readInk(shape), shape.get("stroke", 0.f), shape.get("blur", 0.f),
                          shape.get("erase", false)});
        // Without a stroke, `paint` would try to fill it.
        if (shape.has("line") && shapes.back().stroke <= 0)
            shape.fail("a line needs a `stroke`");
    }
}

Drawing::Ink Drawing::readInk(const Node& shape) const
{
    const Node& gradient = shape["gradient"];
    if (!gradient)
        return {{shape.get("color", Color::white)}};
    gradient.allowKeys({"colors", "from", "to", "radius"});
    Ink ink;
    for (const Node& color : gradient.require("colors").items())
        ink.colors.push_back(color.as<Color>());
    // Ink::at blends between a pair of neighbours; a single colour would make it skip the
    // gradient.
    if (ink.colors.size() < 2)
        gradient.fail("a gradient needs at least two colours");
    ink.radius = gradient.get("radius", 0.f);
    // By default a radial gradient starts at the middle, and a linear one runs from the top edge
    // to the bottom. `to` plays no part once there is a radius.
    ink.from = gradient.get("from", ink.radius > 0 ? size / 2 : Vec2{});
    ink.to = gradient.get("to", Vec2{0, size.y});
    return ink;
}

std::vector<Outline> Drawing::readCopies(const Node& shape) const
{
    const Outline outline = readFigure(
        shape, {"color", "gradient", "stroke", "blur", "erase", "turn", "repeat", "step", "mirror", "about"});
    const Vec2 center = shape.get("about", size / 2);
    const int count = shape.get("repeat", 1);
    if (count < 1 || count > mostRepeats)
        shape["repeat"].fail("a shape repeats 1 to 360 times");

    std::vector<Outline> copies;
    const Vec2 step = shape.get("step", Vec2{});
    // Without a step the copies share out a full circle: 4 of them stand at 0, 90, 180 and 270
    // degrees. With one they form a row, all turned alike.
    const float spacing = shape.has("step") ? 0 : 360.f / count;
    for (int i = 0; i < count; ++i) {
        // Moved before it is turned, so that `turn` swings the row as a whole about the center.
        const Outline moved = outline.mapped([&](Vec2 p) { return p + step * static_cast<float>(i); });
        copies.push_back(turned(moved, center, shape.get("turn", 0.f) + spacing * i));
    }
    const Mirror mirror = shape.get("mirror", Mirror::none);
    if (mirror == Mirror::x || mirror == Mirror::both)
        addMirrored(copies, center, {-1, 1});
    // Mirrors what the x pass added as well: 3 copies become 6, then 12.
    if (mirror == Mirror::y || mirror == Mirror::both)
        addMirrored(copies, center, {1, -1});
    return copies;
}

Color Drawing::Ink::at(Vec2 point) const
{
    if (colors.size() == 1)
        return colors.front();
    const float along =
        radius > 0 ? distance(point, from) / radius : dot(point - from, to - from) / (to - from).lengthSquared();
    // Of 3 colours, 0.75 of the way gives place 1.5, halfway from the second to the third. At the
    // very end `before` is held at the last but one, so the pair stays in range and the blend
    // reaches the last colour.
    const float place = clamp01(along) * (countOf(colors) - 1);
    const int before = std::min(static_cast<int>(place), countOf(colors) - 2);
    return lerp(colors[before], colors[before + 1], place - before);
}

void Drawing::paint(Sheet& sheet) const
{
    // One for all the shapes: a large sheet is mostly left clear by each, and clearing the whole of it for every shape
    // cost more than painting.
    Coverage coverage(sheet.width, sheet.height);
    for (const Shape& shape : shapes)
        paint(sheet, shape, coverage);
}

void Drawing::paint(Sheet& sheet, const Shape& shape, Coverage& coverage) const
{
    const Vec2 density{sheet.width / size.x, sheet.height / size.y};
    // The copies unite in one coverage before any colour goes on, so a translucent shape isn't
    // darker where they overlap.
    for (const Outline& copy : shape.copies) {
        const Outline inPixels = copy.mapped([&](Vec2 p) { return p * density; });
        if (shape.stroke > 0)
            coverage.stroke(inPixels, shape.stroke * density.x);
        else
            coverage.fill(inPixels);
    }
    if (shape.blur > 0)
        coverage.blur(shape.blur * density.x);

    // What lies outside the columns that the outlines reached is not covered, and a large sheet is mostly that.
    for (int y = 0; y < sheet.height; ++y) {
        const auto [first, end] = coverage.columnsOf(y);
        for (int x = first; x < end; ++x) {
            const float covered = coverage.at(x, y);
            if (covered <= 0)
                continue;
            // The ink is laid out in the drawing's units, so the pixel's middle is taken back to
            // them: at density 2, pixel 10 is at 5.25.
            const Color color = shape.ink.at({(x + 0.5f) / density.x, (y + 0.5f) / density.y});
            if (shape.erases)
                sheet.erase(x, y, color.a * covered);
            else
                sheet.blend(x, y, color.withAlpha(color.a * covered));
        }
    }
    // The next shape shares this coverage and would otherwise be painted with this one's pixels
    // too.
    coverage.clear();
}

} // namespace engine
