/*
 * Builds and reshapes a model made of loose polygons and a list of joints. The shape builders end
 * in add(Face), which cleans up each polygon, while add(Sketch) takes over faces as they are.
 * Winding decides which side is outside, so operations that mirror or doubt it end in
 * turnInsideOut. Joints are referred to by index, so whatever inserts or appends them must
 * renumber faces and parents too.
 */
#include "engine/mesh/Sketch.h"

#include "engine/render/Material.h"

namespace engine {

Vec3 Face::normal() const
{
    Vec3 sum;
    // Sums a fan of triangles from the first corner, each weighted by its area, so corners in one
    // line do no harm. A face without area gives zero instead of a division by zero.
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum == Vec3::zero ? sum : sum / sum.length();
}

bool Face::isLit() const
{
    using enum Material::Shader;
    // A face without a material counts as lit.
    const auto shader = material ? material->shader : lit;
    return shader == lit || shader == wind || shader == ground || shader == dissolve;
}

void Sketch::add(const Points& polygon, int tone)
{
    Face face{.tone = tone};
    face.corners.reserve(polygon.size());
    for (const Vec3 point : polygon)
        face.corners.push_back({point});
    add(std::move(face));
}

void Sketch::add(Face face)
{
    const auto same = [](const Corner& a, const Corner& b) { return a.position == b.position; };
    auto& corners = face.corners;
    // Only neighbours are compared, and the first of a run keeps its colour and uv. The list does
    // not wrap, so the last corner is checked against the first separately. A quad a, b, t, t
    // becomes a triangle.
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back()))
        corners.pop_back();
    if (corners.size() >= 3)
        faces.push_back(std::move(face));
}

void Sketch::add(Sketch other)
{
    // The count is taken before any joint is appended. With 3 joints here, the other's joint 0
    // becomes 3, while -1 stays.
    const auto renumber = [first = countOf(joints)](int& joint) { joint += joint < 0 ? 0 : first; };
    for (Face& face : other.faces) {
        renumber(face.joint);
        faces.push_back(std::move(face));
    }
    for (Joint& joint : other.joints) {
        renumber(joint.parent);
        joints.push_back(std::move(joint));
    }
}

void Sketch::addSkin(const std::vector<Points>& rings)
{
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const Points& low = rings[ring - 1];
        const Points& high = rings[ring];
        // Corners are paired by index, so each ring needs at least as many points as the one
        // before it.
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            add({low[i], low[next], high[next], high[i]});
        }
    }
}

void Sketch::addSolid(const std::vector<Points>& rings)
{
    addSkin(rings);
    // Reversed, so that the first end faces away from the last. There must be at least one ring.
    add(Points(rings.front().rbegin(), rings.front().rend()));
    add(rings.back());
}

void Sketch::addBox(const Bounds& box)
{
    const auto ring = [&](float y) {
        const auto [low, high] = box;
        // In this order Face::normal points up for the top ring: edges (1, 0, 0) and (1, 0, -1)
        // have the cross product (0, 1, 0).
        return Points{{low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}, {low.x, y, low.z}};
    };
    addSolid({ring(box.min.y), ring(box.max.y)});
}

Bounds Sketch::bounds() const
{
    Bounds extent;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners)
            extent.add(corner.position);
    return extent;
}

Points Sketch::points() const
{
    Points all;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners)
            all.push_back(corner.position);
    return all;
}

void Sketch::turnInsideOut()
{
    // The first corner stays, so that a warped face folds along the same diagonal.
    for (Face& face : faces)
        std::reverse(face.corners.begin() + 1, face.corners.end());
}

void Sketch::faceOutward()
{
    const Vec3 middle = bounds().center();
    float volume = 0;
    for (const Face& face : faces) {
        const auto corner = [&](std::size_t index) { return face.corners[index].position - middle; };
        // Adds up six times the signed volume between each triangle and the middle; a negative
        // total means the faces look inward. They are turned together, so they must already agree
        // with one another.
        for (std::size_t i = 2; i < face.corners.size(); ++i)
            volume += dot(corner(0), cross(corner(i - 1), corner(i)));
    }
    if (volume < 0)
        turnInsideOut();
}

void Sketch::transform(const Mat4& matrix)
{
    movePoints([&](Vec3 point) { return matrix.point(point); });
    // A negative determinant means a mirroring, such as a scale of (-1, 1, 1), which also reverses
    // the winding.
    if (dot(matrix.column(0), cross(matrix.column(1), matrix.column(2))) < 0)
        turnInsideOut();
}

void Sketch::hangFrom(std::string jointName, Vec3 pivot)
{
    // Everything moves up by one, so -1 becomes 0, the new joint. Parents must be raised before
    // the insertion, or the new joint would become its own parent.
    for (Face& face : faces)
        ++face.joint;
    for (Joint& joint : joints)
        ++joint.parent;
    joints.insert(joints.begin(), {std::move(jointName), -1, pivot});
}

std::array<std::vector<Corner>, 2> splitPolygon(const std::vector<Corner>& polygon,
                                                const std::function<float(const Corner&)>& side)
{
    // Also catches a polygon lying in the cut, whose corners would otherwise go to both sides.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return side(corner) <= 0; }))
        return {polygon, {}};
    const auto between = [&](const Corner& a, const Corner& b) {
        // Sides of -1 and 3 give t = 0.25. The signs differ wherever this is called, so the
        // divisor is not zero.
        const float t = side(a) / (side(a) - side(b));
        return Corner{lerp(a.position, b.position, t), lerp(a.color, b.color, t), lerp(a.light, b.light, t),
                      lerp(a.uv, b.uv, t)};
    };
    std::vector<Corner> below;
    std::vector<Corner> above;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (side(from) <= 0)
            below.push_back(from);
        if (side(from) >= 0)
            above.push_back(from);
        if (side(from) * side(to) < 0) {
            // Interpolates from the low end to the high end whichever way the edge is walked, so
            // that rounding is the same for both neighbours.
            below.push_back(side(from) < 0 ? between(from, to) : between(to, from));
            above.push_back(below.back());
        }
    }
    return {std::move(below), std::move(above)};
}

} // namespace engine
