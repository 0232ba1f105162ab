/*
 * Checks the numbers that a recipe gives for a part, and supplies two pieces of geometry for the
 * shapes: a matrix that exchanges axes and a smoothed curve. The readers refuse a bad value
 * through fail() on the node that holds it. Part::size(), readSize2() and readSize3() rely on
 * readSize() to keep out zero and negative sizes, while readNumbers() and readPoints() check how
 * many items a list has.
 */
#include "engine/mesh/Part.h"

#include <fmt/core.h>

namespace engine {

int Part::count(std::string_view key, int fallback, int least, int most) const
{
    const int value = keys.get(key, fallback);
    // Only a value that the recipe gives is held to the limits; a fallback is returned as it is.
    if (keys[key] && (value < least || value > most))
        keys[key].fail(fmt::format("'{}' must be {} to {}", key, least, most));
    return value;
}

float Part::size(std::string_view key, float fallback) const
{
    return keys[key] ? readSize(keys[key]) : fallback;
}

Axis Part::axis() const
{
    return keys.get("axis", keys.has("extrude") || keys.has("loft") ? Axis::z : Axis::y);
}

float readSize(const Node& node)
{
    const float size = node.as<float>();
    if (size <= 0)
        node.fail("a size must be above 0");
    return size;
}

Vec2 readSize2(const Node& node)
{
    std::ranges::for_each(node.items(), readSize);
    return node.as<Vec2>();
}

Vec3 readSize3(const Node& node)
{
    std::ranges::for_each(node.items(), readSize);
    return node.as<Vec3>();
}

std::vector<float> readNumbers(const Node& node, int least, int most)
{
    if (countOf(node.items()) < least || countOf(node.items()) > most)
        node.fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    std::vector<float> numbers;
    for (const Node& item : node.items())
        numbers.push_back(item.as<float>());
    return numbers;
}

Points readPoints(const Node& node, int least)
{
    Points points;
    for (const Node& item : node.items()) {
        if (!item.isList())
            item.fail("expected a list of points, each [x, y, z]");
        points.push_back(item.as<Vec3>());
        if (points.size() > 1 && points.back() == points[points.size() - 2])
            item.fail("this point repeats the one before");
    }
    if (countOf(points) < least)
        node.fail(fmt::format("expected at least {} points", least));
    return points;
}

Mat4 swapWithY(Axis axis)
{
    Mat4 matrix;
    // The four floats from m + 4 are the y column. For y itself both ranges would be the same,
    // which swap_ranges does not allow.
    if (axis != Axis::y)
        std::swap_ranges(matrix.m + 4, matrix.m + 8, matrix.m + 4 * static_cast<int>(axis));
    return matrix;
}

// The list must not be empty. Three points with 4 steps give 2 * 4 + 1 = 9 points, and with 1 step
// the given points come back as they were.
Points smoothCurve(const Points& points, int steps)
{
    const int last = countOf(points) - 1;
    // A point's heading runs from the neighbour before it to the one after. At either end the
    // point stands in for the neighbour it lacks.
    const auto heading = [&](int i) {
        return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]).normalized();
    };
    Points curve;
    for (int i = 0; i < last; ++i) {
        // Handles in proportion to each stretch keep uneven points from making loops.
        const float handle = distance(points[i], points[i + 1]) / 3;
        const Vec3 leaving = points[i] + heading(i) * handle;
        const Vec3 arriving = points[i + 1] - heading(i + 1) * handle;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float u = 1 - t;
            curve.push_back(points[i] * (u * u * u) + (leaving * u + arriving * t) * (3 * u * t) +
                            points[i + 1] * (t * t * t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

} // namespace engine
