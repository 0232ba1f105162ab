/*
 * Measures distances and overlaps between convex shapes, each a core of points with a radius
 * around it, and casts rays at triangles, capsules and bounds. The distance search treats two
 * cores as one shape, their difference, and walks a simplex of up to three corners towards the
 * origin: furthest proposes a corner, extend and reduce keep the part nearest to the origin, and
 * the radii are taken off at the end. Nothing is kept between calls.
 */
#include "engine/physics/Convex.h"

namespace engine {
namespace {

// A floor is a thousand times the size of what stands on it; floats would lose the gap between them.
struct Exact {
    double x = 0;
    double y = 0;
    double z = 0;

    Exact operator+(Exact v) const { return {x + v.x, y + v.y, z + v.z}; }
    Exact operator-(Exact v) const { return {x - v.x, y - v.y, z - v.z}; }
    Exact operator*(double s) const { return {x * s, y * s, z * s}; }
    Vec3 rounded() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

Exact exact(Vec3 v)
{
    return {v.x, v.y, v.z};
}

double dot(Exact a, Exact b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Exact cross(Exact a, Exact b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Measuring asks for this of both shapes in every round, and mostly of two or three points.
[[gnu::always_inline]] inline Exact furthest(std::span<const Vec3> points, Exact direction)
{
    // There must be at least one point, as the first is read unchecked.
    const Vec3* best = points.data();
    double bestReach = dot(exact(*best), direction);
    for (const Vec3& point : points.subspan(1)) {
        const double reach = dot(exact(point), direction);
        if (reach > bestReach) {
            best = &point;
            bestReach = reach;
        }
    }
    return exact(*best);
}

// A point of the difference of two cores, and the point of the second that it comes from.
struct Corner {
    Exact at;
    Exact source;
};

// A point, edge or face of that difference, and its place nearest to the origin.
struct Simplex {
    Corner corners[3];
    int count;
    Corner nearest;

    double distanceSquared() const { return dot(nearest.at, nearest.at); }
};

const Simplex& nearer(const Simplex& a, const Simplex& b)
{
    return a.distanceSquared() <= b.distanceSquared() ? a : b;
}

Simplex reduce(const Corner& a, const Corner& b)
{
    const Exact edge = b.at - a.at;
    // How far along the edge the origin projects, times the edge's length. For a at (-1, 1, 0) and
    // b at (3, 1, 0) this is 4 against 16, so t is 0.25 and the nearest place is (0, 1, 0). Equal
    // corners give 0 and return a before any division.
    const double along = -dot(a.at, edge);
    if (along <= 0)
        return {{a}, 1, a};
    if (along >= dot(edge, edge))
        return {{b}, 1, b};
    const double t = along / dot(edge, edge);
    return {{a, b}, 2, {a.at + edge * t, a.source + (b.source - a.source) * t}};
}

// The last corner is the newest, and so is always part of the answer.
Simplex reduce(const Corner& a, const Corner& b, const Corner& c)
{
    const Exact normal = cross(b.at - a.at, c.at - a.at);
    const double area = dot(normal, normal);
    // u, v and w are the weights of a, b and c at the origin's projection onto the plane, each
    // times area. A negative one puts the projection beyond the edge opposite that corner.
    const double u = dot(cross(b.at, c.at), normal);
    const double v = dot(cross(c.at, a.at), normal);
    const double w = area - u - v;
    if (area < 1e-24 || u < 0 || v < 0 || w < 0)
        return nearer(reduce(a, c), reduce(b, c));
    const Exact source = (a.source * u + b.source * v + c.source * w) * (1 / area);
    return {{a, b, c}, 3, {normal * (dot(a.at, normal) / area), source}};
}

bool surroundOrigin(Exact a, Exact b, Exact c, Exact d)
{
    const double volumes[] = {dot(b, cross(c, d)), -dot(a, cross(c, d)), dot(a, cross(b, d)), -dot(a, cross(b, c))};
    const auto [least, most] = std::ranges::minmax(volumes);
    return (least >= 0 || most <= 0) && most - least > 1e-12;
}

Simplex extend(const Simplex& simplex, const Corner& added)
{
    const auto& [a, b, c] = simplex.corners;
    if (simplex.count == 1)
        return reduce(a, added);
    if (simplex.count == 2)
        return reduce(a, b, added);
    // With the origin inside, the cores meet. The nearest place becomes zero, which ends the
    // search in separation, so the empty corners are not read again. The point on the second core
    // stays that of the round before.
    if (surroundOrigin(a.at, b.at, c.at, added.at))
        return {{}, 3, {{}, simplex.nearest.source}};
    return nearer(nearer(reduce(a, b, added), reduce(b, c, added)), reduce(c, a, added));
}

// Infinite for a miss.
double enterSphere(Exact offset, Exact direction, double radius)
{
    const double a = dot(direction, direction);
    const double b = dot(offset, direction);
    const double c = dot(offset, offset) - radius * radius;
    // Starting inside, moving away and passing by all count as a miss. A zero direction makes b
    // zero and so leaves here too, before the division by a. From (-5, 0, 0) along (1, 0, 0) with
    // radius 1, the entry is at 4.
    if (c < 0 || b >= 0 || b * b < a * c)
        return infinity;
    return (-b - std::sqrt(b * b - a * c)) / a;
}

} // namespace

Bounds Convex::bounds() const
{
    Bounds core;
    for (const Vec3 point : points())
        core.add(point);
    return grown(core, radius);
}

// The Gilbert-Johnson-Keerthi distance algorithm.
Separation separation(const Convex& first, const Convex& second, Vec3 shift)
{
    constexpr int mostRounds = 48;
    constexpr double touchingSquared = 1e-12;
    const auto cornerOf = [&](Exact a, Exact b) { return Corner{a + exact(shift) - b, b}; };

    const Corner start = cornerOf(exact(first.points()[0]), exact(second.points()[0]));
    Simplex simplex{{start}, 1, start};
    for (int round = 0; round < mostRounds && simplex.distanceSquared() > touchingSquared; ++round) {
        const Exact way = simplex.nearest.at;
        const Corner added = cornerOf(furthest(first.points(), way * -1), furthest(second.points(), way));
        // No point of the difference lies further in the direction of the origin than this one. If
        // it gains less than a billionth of the squared distance, the search has arrived.
        if (dot(way, added.at) >= simplex.distanceSquared() * (1 - 1e-9))
            break;
        const Simplex next = extend(simplex, added);
        // Each accepted round must come strictly closer. When rounding spoils that, the simplex
        // before it is kept, so the search cannot circle.
        if (next.distanceSquared() >= simplex.distanceSquared())
            break;
        simplex = next;
    }

    // Cores 3 apart with radii of 1 and 0.5 give a gap of 1.5. Where the cores meet, apart is 0
    // and the gap is minus the sum of the radii.
    const double apart = simplex.distanceSquared() > touchingSquared ? std::sqrt(simplex.distanceSquared()) : 0;
    const Vec3 normal = apart > 0 ? (simplex.nearest.at * (1 / apart)).rounded() : Vec3::zero;
    return {static_cast<float>(apart - first.radius - second.radius), normal,
            simplex.nearest.source.rounded() + normal * second.radius};
}

std::optional<bool> plainlyOverlap(const Convex& first, const Convex& second)
{
    const auto isPoint = [](std::span<const Vec3> points) {
        return points.size() <= 2 && points.back() == points.front();
    };
    const bool firstIsPoint = isPoint(first.points());
    if (!firstIsPoint && !isPoint(second.points()))
        return std::nullopt;
    const std::span<const Vec3> core = (firstIsPoint ? second : first).points();
    if (core.size() > 2)
        return std::nullopt;
    const Exact point = exact((firstIsPoint ? first : second).points().front());
    const Exact from = exact(core.front());
    const Exact edge = exact(core.back()) - from;
    const double span = dot(edge, edge);
    const double along = span > 0 ? std::clamp(dot(point - from, edge) / span, 0.0, 1.0) : 0;
    const Exact apart = point - (from + edge * along);
    const double gap = std::sqrt(dot(apart, apart)) - first.radius - second.radius;
    // Far wider than the measure's own error, which is that of floats.
    const double closeCall = 1e-4 * (1 + std::abs(gap) + first.radius + second.radius);
    // With radii of 1 and 1 and a gap of 0.5 the margin is 0.00035, so the answer is false. A gap
    // within the margin of zero is left to the full measure.
    if (gap > closeCall)
        return false;
    if (gap < -closeCall)
        return true;
    return std::nullopt;
}

std::optional<SurfaceHit> raycastTriangle(const Ray& ray, const Triangle& triangle)
{
    // Neighbours overlap by this share, so that no ray slips between them.
    constexpr double seam = 1e-6;
    const Exact side1 = exact(triangle[1]) - exact(triangle[0]);
    const Exact side2 = exact(triangle[2]) - exact(triangle[0]);
    const Exact across = cross(exact(ray.direction), side2);
    const double facing = dot(side1, across);
    // This is near zero when the ray runs along the triangle's plane or the triangle has hardly
    // any area, and it is the divisor below.
    if (std::abs(facing) < 1e-14)
        return std::nullopt;
    const Exact offset = exact(ray.origin) - exact(triangle[0]);
    const Exact lever = cross(offset, side1);
    const double u = dot(offset, across) / facing;
    const double v = dot(exact(ray.direction), lever) / facing;
    const double length = dot(side2, lever) / facing;
    if (u < -seam || v < -seam || u + v > 1 + seam || length < 0)
        return std::nullopt;
    // A positive value means that the ray runs against the triangle's normal, so the normal
    // returned faces the side the ray comes from.
    return SurfaceHit{static_cast<float>(length), facing > 0 ? normalOf(triangle) : -normalOf(triangle)};
}

std::optional<SurfaceHit> raycastCapsule(const Ray& ray, Vec3 from, Vec3 to, float radius)
{
    const Exact axis = exact((to - from).normalized());
    const Exact offset = exact(ray.origin) - exact(from);
    const Exact direction = exact(ray.direction);
    const double length = distance(from, to);
    const auto fromCore = [&](Exact p) { return p - axis * std::clamp(dot(p, axis), 0.0, length); };
    const auto fromAxis = [&](Exact p) { return p - axis * dot(p, axis); };
    if (dot(fromCore(offset), fromCore(offset)) < radius * radius)
        return std::nullopt;

    // Without its part along the axis, the capsule's side is a circle, while distances along the
    // ray stay the same. Such a hit counts only between the two ends.
    double entry = enterSphere(fromAxis(offset), fromAxis(direction), radius);
    // After a miss the infinite entry can turn this into NaN, which fails both comparisons. The
    // negated test then keeps the entry infinite.
    if (const double along = dot(offset + direction * entry, axis); !(along >= 0 && along <= length))
        entry = infinity;
    for (const double end : {0.0, length})
        entry = std::min(entry, enterSphere(offset - axis * end, direction, radius));
    if (entry == infinity)
        return std::nullopt;
    return SurfaceHit{static_cast<float>(entry), fromCore(offset + direction * entry).rounded().normalized()};
}

Vec3 normalOf(const Triangle& triangle)
{
    const Exact normal = cross(exact(triangle[1]) - exact(triangle[0]), exact(triangle[2]) - exact(triangle[0]));
    const double length = std::sqrt(dot(normal, normal));
    return length > 0 ? (normal * (1 / length)).rounded() : Vec3::zero;
}

std::optional<RaySpan> clipRay(const Ray& ray, float length, const Bounds& bounds)
{
    // Searches clip a ray against every branch they pass, so the axes are spelt out. Once the span is empty it stays
    // so.
    RaySpan span{0, length};
    const auto clip = [&span](float low, float high, float origin, float pace) {
        const float toLow = low - origin;
        const float toHigh = high - origin;
        // The sign of the pace tells which face comes first. From 6 at a pace of -1, the stretch
        // between 2 and 4 is entered through the high face at 2 and left at 4. At a pace of 0
        // nothing is divided, and the ray passes only if it starts between the faces or on one.
        if (pace != 0) {
            span.enter = std::max(span.enter, (pace > 0 ? toLow : toHigh) / pace);
            span.leave = std::min(span.leave, (pace > 0 ? toHigh : toLow) / pace);
            return span.enter <= span.leave;
        }
        return !(toLow > 0 || toHigh < 0);
    };
    // The last comparison matters only when the direction is zero on every axis, because no clip
    // has then compared the span; a negative length fails there.
    if (clip(bounds.min.x, bounds.max.x, ray.origin.x, ray.direction.x) &&
        clip(bounds.min.y, bounds.max.y, ray.origin.y, ray.direction.y) &&
        clip(bounds.min.z, bounds.max.z, ray.origin.z, ray.direction.z) && span.enter <= span.leave)
        return span;
    return std::nullopt;
}

} // namespace engine
