/*
 * Builds outlines from drawing calls or from path data, flattening curves and arcs into straight
 * pieces. fromPath lets PathScanner take one command and its numbers at a time and passes them to
 * the drawing methods. Those all add their points through lineTo, which begins a contour when none
 * is open. The pen is not stored but worked out from the last contour, so a method that needs its
 * starting point must read it before adding points.
 */
#include "engine/paint/Outline.h"

#include "engine/content/Node.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

// Each curve gets 16 pieces, however long it is.
constexpr int curveSteps = 16;
constexpr float degreesPerStep = 3;

// Takes commands and numbers off the front of path data.
class PathScanner {
public:
    // Keeps a reference to the node and a view of its text, so the node has to outlive the
    // scanner.
    explicit PathScanner(const Node& data) : path(data), rest(data.text()) {}

    bool atEnd()
    {
        // When only separators are left the search gives npos, and the minimum then drops the
        // whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\n"), rest.size()));
        return rest.empty();
    }

    // Where numbers follow without a letter, the last command repeats.
    char command(char last)
    {
        // Needs text that is not empty, so atEnd must come first. In "M 0 0 10 0" the second pair
        // has no letter and is read as L, because a repeated move draws a line.
        if (!std::isalpha(static_cast<unsigned char>(rest.front()))) {
            if (last == 0 || last == 'Z' || last == 'z')
                path.fail(fmt::format("expected a path command at '{}'", rest));
            return last == 'M' ? 'L' : last == 'm' ? 'l' : last;
        }
        const char letter = rest.front();
        rest.remove_prefix(1);
        return letter;
    }

    float number()
    {
        float value = 0;
        // Called only to skip separators. If nothing is left, from_chars reports an error and the
        // path fails.
        atEnd();
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{} || !std::isfinite(value))
            path.fail(fmt::format("expected a number in the path at '{}'", rest));
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }

private:
    const Node& path;
    std::string_view rest;
};

} // namespace

Vec2 clockDirection(float degrees)
{
    return {std::sin(degrees * degToRad), -std::cos(degrees * degToRad)};
}

Outline Outline::fromPath(const Node& path)
{
    Outline outline;
    PathScanner scanner(path);
    // From the last control point of a cubic curve to its end.
    Vec2 heading;
    for (char command = 0; !scanner.atEnd();) {
        command = scanner.command(command);
        // Taken before the command draws anything: every point of a relative command counts from
        // where that command began.
        const Vec2 pen = outline.pen();
        const Vec2 origin = std::islower(command) ? pen : Vec2{};
        const auto point = [&] { return origin + scanner.point(); };
        // Empties `heading` for each command, so only a C or S directly before an S bends its
        // first control point. After anything else that point is the pen itself.
        const Vec2 smoothControl = pen + std::exchange(heading, {});
        switch (std::toupper(command)) {
        case 'M':
            outline.moveTo(point());
            break;
        case 'L':
            outline.lineTo(point());
            break;
        case 'H':
            outline.lineTo({origin.x + scanner.number(), pen.y});
            break;
        case 'V':
            outline.lineTo({pen.x, origin.y + scanner.number()});
            break;
        case 'Q': {
            // Read in a statement of its own, since the order in which function arguments are
            // evaluated is not fixed.
            const Vec2 control = point();
            outline.curveTo(control, point());
            break;
        }
        case 'C':
        case 'S': {
            const Vec2 first = std::toupper(command) == 'C' ? point() : smoothControl;
            const Vec2 second = point();
            outline.curveTo(first, second, point());
            // With the second control point at (8, 0) and the end at (10, 0) this is (2, 0), and a
            // following S starts with its control at (12, 0).
            heading = outline.pen() - second;
            break;
        }
        case 'A': {
            const Vec2 radii = scanner.point();
            if (scanner.number() != 0)
                path.fail("an arc's axes cannot be turned; use `turn` on the shape");
            const bool large = scanner.number() != 0;
            const bool clockwise = scanner.number() != 0;
            outline.arcTo(radii, large, clockwise, point());
            break;
        }
        case 'Z':
            outline.close();
            break;
        default:
            path.fail(fmt::format("unknown path command '{}'", command));
        }
    }
    return outline;
}

Vec2 Outline::pen() const
{
    if (contours.empty())
        return {};
    // Closing leads back to the first point. Contours begin with a point in moveTo, so front and
    // back exist.
    return contours.back().closed ? contours.back().points.front() : contours.back().points.back();
}

void Outline::moveTo(Vec2 point)
{
    contours.push_back({{point}});
}

void Outline::lineTo(Vec2 point)
{
    if (contours.empty() || contours.back().closed)
        moveTo(point);
    else
        contours.back().points.push_back(point);
}

void Outline::curveTo(Vec2 control, Vec2 end)
{
    // The cubic curve with the same course: start 0, control 3 and end 6 give control points 2 and
    // 4.
    curveTo(lerp(pen(), control, 2.f / 3), lerp(end, control, 2.f / 3), end);
}

void Outline::curveTo(Vec2 first, Vec2 second, Vec2 end)
{
    const Vec2 start = pen();
    // Starts at 1 because the pen's point is already there; the last step has t = 1 and lands on
    // the end.
    for (int step = 1; step <= curveSteps; ++step) {
        const float t = static_cast<float>(step) / curveSteps;
        const float u = 1 - t;
        lineTo(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
}

void Outline::arc(Vec2 center, Vec2 radii, float from, float to)
{
    // A quarter turn takes 30 steps and so 31 points. At least one step avoids a division by zero
    // when both angles are equal.
    const int steps = clampInt(ceilToInt(std::abs(to - from) / degreesPerStep), 1, 360);
    // The first point is joined to an open contour by a straight line. Angles may also fall, which
    // runs counterclockwise.
    for (int step = 0; step <= steps; ++step)
        lineTo(center + radii * clockDirection(lerp(from, to, static_cast<float>(step) / steps)));
}

void Outline::arcTo(Vec2 radii, bool large, bool clockwise, Vec2 end)
{
    const Vec2 start = pen();
    if (radii.x <= 0 || radii.y <= 0 || start == end)
        return lineTo(end);
    // Worked out on the unit circle, grown if that is too small to span the chord.
    Vec2 half = (end - start) * Vec2{0.5f / radii.x, 0.5f / radii.y};
    // Radii of 5 cannot span a chord of 20: the half chord is 2 on the unit circle, so the radii
    // grow to 10.
    const float growth = std::max(half.length(), 1.f);
    half = half / growth;
    radii *= growth;
    // The distance from the chord's middle to the centre; the sign picks one of the two possible
    // centres. Going right, a small clockwise arc has its centre below the chord. The maximum
    // keeps rounding from giving the root of a negative number.
    const float depth = std::sqrt(std::max(1 - half.lengthSquared(), 0.f)) * (large == clockwise ? -1 : 1);
    const Vec2 center = Vec2{-half.y, half.x}.normalized() * depth;
    // The reverse of clockDirection, around this centre.
    const auto angle = [&](Vec2 point) { return std::atan2(point.x - center.x, center.y - point.y) * radToDeg; };
    // The clockwise way from start to end; less 360 it is the way round the other side, so 90
    // becomes -270.
    const float sweep = repeat(angle(half) - angle(-half), 360) - (clockwise ? 0 : 360);
    arc((start + end) / 2 + center * radii, radii, angle(-half), angle(-half) + sweep);
}

void Outline::close()
{
    if (!contours.empty())
        contours.back().closed = true;
}

} // namespace engine
