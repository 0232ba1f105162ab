/*
 * Turns one shape of a recipe into an Outline. readFigure looks for the first known figure key in
 * a table, checks the shape's keys against that entry, and calls its reader with the figure's
 * value and the whole shape, so a reader can also look up its options. The readers check their
 * numbers through Node's failures and build contours with the drawing calls of Outline.
 * Coordinates have y down and angles run clockwise from up.
 */
#include "engine/paint/Figures.h"

#include "engine/paint/Font.h"

#include <fmt/core.h>

namespace engine {
namespace {

// The count comes from the template argument, so a caller's structured binding always gets as many
// floats as it names; `meaning` only words the error.
template <std::size_t count>
std::array<float, count> numbers(const Node& list, std::string_view meaning)
{
    if (list.items().size() != count)
        list.fail(fmt::format("expected [{}]", meaning));
    std::array<float, count> values;
    std::ranges::transform(list.items(), values.begin(), [](const Node& item) { return item.as<float>(); });
    return values;
}

// Marks only the last contour as closed, which is enough for the figures here that draw a single
// one.
Outline closed(Outline outline)
{
    outline.close();
    return outline;
}

Outline line(const Node& value, const Node&)
{
    const auto items = value.items();
    // Two points at least, and an even count, so that items[i + 1] exists in the loop below.
    if (items.size() < 4 || items.size() % 2 != 0)
        value.fail("expected [x, y, x, y, ...]");
    Outline outline;
    for (std::size_t i = 0; i < items.size(); i += 2)
        outline.lineTo({items[i].as<float>(), items[i + 1].as<float>()});
    return outline;
}

Outline polygon(const Node& value, const Node& shape)
{
    return closed(line(value, shape));
}

Outline path(const Node& value, const Node&)
{
    return Outline::fromPath(value);
}

Outline rect(const Node& value, const Node& shape)
{
    const auto [x, y, width, height] = numbers<4>(value, "x, y, width, height");
    // `round` wins when both keys are given. With neither, the radii are 0 and the corners stay
    // sharp.
    const Node& corners = shape.has("round") ? shape["round"] : shape["cut"];
    std::array<float, 4> radii;
    if (corners.isList())
        radii = numbers<4>(corners, "top left, top right, bottom right, bottom left");
    else
        radii.fill(corners ? corners.as<float>() : 0);

    // Clockwise from the top left, the same order as the four radii.
    constexpr Vec2 sides[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vec2 half{width / 2, height / 2};
    Outline outline;
    for (int i = 0; i < 4; ++i) {
        const Vec2 radius{radii[i], radii[i]};
        // The centre of the corner's circle, one radius in from both sides. For [0, 0, 100, 40]
        // and radius 10, the top left gives (50, 20) - (40, 10) = (10, 10); its quarter from -90
        // to 0 degrees then leads from (0, 10) to (10, 0).
        const Vec2 center = Vec2{x, y} + half + (half - radius) * sides[i];
        const float from = 90.f * (i - 1);
        if (shape.has("round")) {
            outline.arc(center, radius, from, from + 90);
        } else {
            // A cut corner joins the ends of the same quarter with a straight line.
            outline.lineTo(center + radius * clockDirection(from));
            outline.lineTo(center + radius * clockDirection(from + 90));
        }
    }
    return closed(outline);
}

Outline oval(Vec2 center, Vec2 radii)
{
    Outline outline;
    outline.arc(center, radii, 0, 360);
    return closed(outline);
}

Outline circle(const Node& value, const Node&)
{
    const auto [x, y, radius] = numbers<3>(value, "x, y, radius");
    return oval({x, y}, {radius, radius});
}

Outline ellipse(const Node& value, const Node&)
{
    const auto [x, y, across, down] = numbers<4>(value, "x, y, x radius, y radius");
    return oval({x, y}, {across, down});
}

Outline arc(const Node& value, const Node& shape)
{
    const auto [x, y, radius, from, to] = numbers<5>(value, "x, y, radius, from, to");
    Outline outline;
    outline.arc({x, y}, {radius, radius}, from, to);
    // A stroked arc stays open, so that the stroke follows the curve alone and not the edges of a
    // slice.
    if (shape.has("stroke") && !shape.has("inner"))
        return outline;
    const float inner = shape.get("inner", 0.f);
    // Runs back along the inner radius, which makes a ring segment. With `inner` at 0 this arc
    // collapses into the centre and leaves a pie slice.
    outline.arc({x, y}, {inner, inner}, to, from);
    return closed(outline);
}

Outline star(const Node& value, const Node& shape)
{
    const auto [x, y, radius, points] = numbers<4>(value, "x, y, radius, points");
    if (points < 2 || points > 360)
        value.fail("a star has 2 to 360 points");
    Outline outline;
    for (int i = 0; i < points; ++i) {
        // Tips are evenly spaced from the top, and inner points lie halfway between: 5 points put
        // tips at 0, 72, 144 degrees and so on, inner ones at 36, 108. Without `inner` the result
        // is a regular polygon.
        outline.lineTo(Vec2{x, y} + clockDirection(360 * i / points) * radius);
        if (shape.has("inner"))
            outline.lineTo(Vec2{x, y} + clockDirection(360 * (i + 0.5f) / points) * shape["inner"].as<float>());
    }
    return closed(outline);
}

Outline text(const Node& value, const Node& shape)
{
    // The figure's own value is the string, so the position has to come from `at`.
    const auto [x, y, height] = numbers<3>(shape.require("at"), "x, y, height of a capital");
    Font& font = Font::get(shape.get("bold", true));
    Outline outline;
    float width = 0;
    for (std::string_view rest = value.text(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        // Letters are placed in ems along one baseline, each moved right by the advances of those
        // before it.
        const Outline letter = font.outline(character).mapped([&](Vec2 p) { return p + Vec2{width, 0}; });
        outline.contours.insert(outline.contours.end(), letter.contours.begin(), letter.contours.end());
        width += font.advance(character);
    }
    const Vec2 center{x, y};
    const float scale = height / font.capHeight();
    // Centres the text on `at`. Capitals reach from -capHeight to 0, so half of capHeight is added
    // to y, while half the width is taken off x. The scaling comes last, as both measures are in
    // ems.
    return outline.mapped([&](Vec2 p) { return center + (p + Vec2{-width, font.capHeight()} / 2) * scale; });
}

struct Figure {
    std::string_view name;
    Outline (*read)(const Node& value, const Node& shape);
    std::vector<std::string_view> options;
};

} // namespace

Outline readFigure(const Node& shape, std::vector<std::string_view> otherKeys)
{
    // The order decides which figure is read when a shape has several of these keys. The other key
    // is then refused, unless the caller allows it.
    static const Figure figures[] = {{"path", path},
                                     {"polygon", polygon},
                                     {"line", line},
                                     {"rect", rect, {"round", "cut"}},
                                     {"circle", circle},
                                     {"ellipse", ellipse},
                                     {"arc", arc, {"inner"}},
                                     {"star", star, {"inner"}},
                                     {"text", text, {"at", "bold"}}};
    for (const Figure& figure : figures) {
        if (!shape.has(figure.name))
            continue;
        // `otherKeys` is a copy, so adding the figure's keys does not reach the caller's list.
        otherKeys.push_back(figure.name);
        otherKeys.insert(otherKeys.end(), figure.options.begin(), figure.options.end());
        shape.allowKeys(otherKeys);
        return figure.read(shape.require(figure.name), shape);
    }
    shape.fail("a shape is a path, polygon, line, rect, circle, ellipse, arc, star or text");
}

} // namespace engine
