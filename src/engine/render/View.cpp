/*
 * Turns an eye, a rotation and a lens into axes and six bounding planes, and maps points between
 * the world and the picture. The planes serve the culling tests, while projecting works from the
 * axes and the lens, so a changed lens must reach both, as in `beyond`.
 */
#include "engine/render/View.h"

namespace engine {

View::View(Vec3 eye, Quat rotation, Lens optics)
    : position(eye), right(rotation * Vec3::right), up(rotation * Vec3::up), forward(rotation * Vec3::forward),
      lens(optics)
{
    // A perspective side passes through the eye and leans with the spread: side(right, 0.5) keeps
    // points at depth 4 that lie at least -2 along `right`. An orthographic side runs parallel to
    // `forward`, `spread` away from the eye.
    const auto side = [&](Vec3 inward, float spread) {
        const Vec3 normal = lens.orthographic ? inward : inward + forward * spread;
        return Plane{normal, dot(normal, position) - (lens.orthographic ? spread : 0)};
    };
    const float depth = dot(forward, position);
    planes = {side(right, lens.spread.x),
              side(-right, lens.spread.x),
              Plane{forward, depth + lens.nearClip},
              Plane{-forward, -depth - lens.farClip},
              side(up, lens.spread.y),
              side(-up, lens.spread.y)};
}

View View::beyond(float nearClip) const
{
    View moved = *this;
    moved.lens.nearClip = nearClip;
    // Index 2 is the near plane in the order that the constructor fills.
    moved.planes[2] = Plane{forward, dot(forward, position) + nearClip};
    return moved;
}

Vec3 View::project(Vec3 point) const
{
    const Vec3 offset = point - position;
    const float depth = dot(offset, forward);
    const float scale = lens.orthographic ? 1 : depth;
    // In perspective, a point level with the eye has no place in the picture. One behind it comes
    // out mirrored, so x and y mean little without a look at z.
    if (std::abs(scale) < 1e-6f)
        return {0, 0, depth};
    return {dot(offset, right) / (lens.spread.x * scale), dot(offset, up) / (lens.spread.y * scale), depth};
}

Vec3 View::unproject(Vec3 projected) const
{
    const Vec3 across = right * (projected.x * lens.spread.x) + up * (projected.y * lens.spread.y);
    return position + forward * projected.z + across * (lens.orthographic ? 1 : projected.z);
}

Mat4 View::worldToClip() const
{
    Mat4 matrix;
    const auto setRow = [&](int row, Vec3 axis, float constant) {
        matrix.m[row] = axis.x;
        matrix.m[4 + row] = axis.y;
        matrix.m[8 + row] = axis.z;
        matrix.m[12 + row] = constant - dot(axis, position);
    };
    const float sum = lens.farClip + lens.nearClip;
    const float span = lens.farClip - lens.nearClip;
    setRow(0, right / lens.spread.x, 0);
    setRow(1, up / lens.spread.y, 0);
    if (lens.orthographic) {
        setRow(2, forward * (2 / span), -sum / span);
    } else {
        // Row 3 makes w the depth. The near plane's depth n then gives z = -n and the far plane's
        // f gives z = f, which the division by w turns into -1 and 1.
        setRow(2, forward * (sum / span), -2 * lens.farClip * lens.nearClip / span);
        setRow(3, forward, 0);
    }
    return matrix;
}

bool View::meetsDisc(const Bounds& bounds) const
{
    // How far the box's shadow on the picture lies from its middle, along each side; a little less than it is.
    const Vec3 offset = bounds.center() - position;
    const Vec3 half = bounds.size() / 2;
    const auto gap = [&](Vec3 axis) {
        const float spread = std::abs(axis.x) * half.x + std::abs(axis.y) * half.y + std::abs(axis.z) * half.z;
        // A middle 5 away with a spread of 2 leaves a gap of 3; 0 means that the shadow reaches
        // over the picture's middle on this axis.
        return std::max(std::abs(dot(axis, offset)) - spread, 0.f);
    };
    const float across = gap(right);
    const float upward = gap(up);
    return across * across + upward * upward <= disc * disc;
}

} // namespace engine
