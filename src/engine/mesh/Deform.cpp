/*
 * Reshapes a sketch by the keys of its part. The work along an axis is written for y alone, so
 * `deform` swaps the part's axis with y before it and swaps back after. Faces are sliced before
 * their points move, since a face can bend only where it has corners. Roughening comes next, in
 * the sketch's own axes, and turning inside out comes last.
 */
#include "engine/mesh/Noise.h"
#include "engine/mesh/Part.h"

namespace engine {
namespace {

constexpr int usualCuts = 4;

// Corners within the tolerance count as lying on the cut, so a cut beside an existing corner makes
// no sliver. The old faces are moved out first, because `add` refills the list that the loop would
// otherwise be reading.
void cutAt(Sketch& sketch, float height, float tolerance)
{
    const auto side = [&](const Corner& corner) {
        const float above = corner.position.y - height;
        return std::abs(above) < tolerance ? 0 : above;
    };
    for (Face& face : std::exchange(sketch.faces, {})) {
        for (auto& half : splitPolygon(face.corners, side)) {
            face.corners = std::move(half);
            sketch.add(face);
        }
    }
}

// Wraps the y axis round a circle, so that its far end has turned by `degrees` towards x and z.
Vec3 bent(Vec3 point, Vec2 degrees, float foot, float length)
{
    // A length of 2 bent by 90 degrees gives a radius of 1.27. The middle of the far end then lies
    // 1.27 above the foot and 1.27 towards the bend.
    const Vec3 towards = Vec3{degrees.x, 0, degrees.y}.normalized();
    const float radius = length / (degrees.length() * degToRad);
    const float angle = (point.y - foot) / radius;
    const float inward = dot(point, towards);
    const float arm = radius - inward;
    return point.withY(foot + arm * std::sin(angle)) + towards * (radius - arm * std::cos(angle) - inward);
}

void shapeAlongY(Sketch& sketch, const Part& part)
{
    const Bounds bounds = sketch.bounds();
    const float length = bounds.size().y;
    if (length == 0)
        part.keys.fail("this shape has no length along its 'axis'");
    const auto towards = [&](std::string_view key) {
        return part[key].isScalar() ? Vec2{part[key].as<float>(), 0} : part.keys.get(key, Vec2{});
    };
    const Vec2 taper = part.keys.get("taper", Vec2{1, 1});
    const Vec2 skew = towards("skew");
    const Vec2 bend = towards("bend");
    const float twist = part.keys.get("twist", 0.f);

    // Four pieces need three cuts, at 1/4, 1/2 and 3/4 of the length.
    const int pieces = part.count("cuts", part["bend"] || part["twist"] ? usualCuts : 1, 1, 64);
    for (int cut = 1; cut < pieces; ++cut)
        cutAt(sketch, bounds.min.y + length * cut / pieces, length * 1e-3f);

    sketch.movePoints([&](Vec3 point) {
        const float along = (point.y - bounds.min.y) / length;
        point = point * Vec3{lerp(1, taper.x, along), 1, lerp(1, taper.y, along)};
        point = Quat::euler(0, twist * along, 0) * point + Vec3{skew.x, 0, skew.y} * along;
        // A bend near 0 would need an endless radius.
        return bend.length() < 0.1f ? point : bent(point, bend, bounds.min.y, length);
    });
}

// The push depends on the position alone, so faces that met still meet.
void roughen(Sketch& sketch, const Part& part)
{
    const Vec3 amount = part["rough"].as<Vec3>();
    const float grain = std::max({amount.x, amount.y, amount.z, 1e-3f}) * 2.5f;
    const Vec3 offLattice{0.37f, 0.11f, 0.73f};
    sketch.movePoints([&](Vec3 point) { return point + noiseVector(point / grain + offLattice, part.seed) * amount; });
}

} // namespace

void deform(Sketch& sketch, const Part& part)
{
    if (part["taper"] || part["twist"] || part["bend"] || part["skew"] || part["cuts"]) {
        const Mat4 swap = swapWithY(part.axis());
        sketch.transform(swap);
        shapeAlongY(sketch, part);
        sketch.transform(swap);
    }
    if (part["rough"])
        roughen(sketch, part);
    if (part.keys.get("inside", false))
        sketch.turnInsideOut();
}

} // namespace engine
