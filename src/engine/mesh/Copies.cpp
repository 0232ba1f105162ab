/*
 * Multiplies a finished Sketch as the keys of its part ask. Repeat, ring, copies and along each
 * give a list of poses, and the lists are multiplied together: a repeat of 3 in a ring of 4 makes
 * 12 copies. Vary shakes each copy about the part's origin before its pose applies. Mirroring
 * comes last, so an image repeats the random variation of its source.
 */
#include "engine/core/Random.h"
#include "engine/mesh/Curve.h"
#include "engine/mesh/Part.h"

namespace engine {
namespace {

using Poses = std::vector<Mat4>;

constexpr int mostCopies = 1000;
// 1000 copies of 500 faces still pass; only more than that fails.
constexpr std::size_t mostFaces = 500'000;

Mat4 readPose(const Node& node)
{
    if (!node.isMap())
        return Mat4::pose(node.as<Vec3>());
    node.allowKeys({"at", "turn", "scale"});
    return Mat4::pose(node.get("at", Vec3{}), node.get("turn", Quat{}), node.get("scale", Vec3::one));
}

int readCount(const Node& node)
{
    node.require("count");
    return Part{node}.count("count", 1, 1, mostCopies);
}

// Each copy is the one before, moved on by the step in its own turned and scaled space.
Poses line(const Node& node, Vec3 origin)
{
    node.allowKeys({"count", "step", "turn", "scale"});
    const Mat4 step = Mat4::pose(node.get("step", Vec3{}), node.get("turn", Quat{}), node.get("scale", Vec3::one));
    Poses poses;
    // Each copy first moves the origin to zero, so turns and scales pivot there and the first pose
    // changes nothing. A count of 3 with a step of 2 gives offsets 0, 2 and 4.
    Mat4 pose = Mat4::pose(origin);
    for (int copy = readCount(node); copy > 0; --copy, pose = pose * step)
        poses.push_back(pose * Mat4::pose(-origin));
    return poses;
}

Poses ring(const Node& node)
{
    const Node keys = node.isMap() ? node : Node{}.with("count", node);
    keys.allowKeys({"count", "axis", "arc"});
    const int count = readCount(keys);
    const Vec3 axis = swapWithY(keys.get("axis", Axis::y)).column(1);
    const float arc = keys.get("arc", 0.f);
    // Six copies without an arc stand 60 degrees apart. Four over an arc of 90 stand 30 apart, at
    // -45, -15, 15 and 45, since both ends of the arc are filled.
    const float step = keys["arc"] ? arc / std::max(count - 1, 1) : 360.f / count;
    Poses poses;
    for (int copy = 0; copy < count; ++copy)
        poses.push_back(Mat4::pose({}, Quat::angleAxis(step * copy - arc / 2, axis)));
    return poses;
}

Poses along(const Node& node)
{
    node.allowKeys({"path", "spacing", "closed", "upright"});
    const float spacing = readSize(node.require("spacing"));
    const bool closed = node.get("closed", false);
    const bool upright = node.get("upright", false);
    const std::vector<CurvePoint> points = spacedAlong(readPoints(node.require("path"), 2), spacing, closed);
    Poses poses;
    // Four pieces have five points, and an open upright row uses them all. Otherwise the last is
    // dropped: a loop's last point repeats its first, and a copy that is not upright needs a next
    // point to reach for.
    for (int i = 0; i < countOf(points) - (closed || !upright); ++i) {
        const Vec3 here = points[i].position;
        const Vec3 ahead = upright ? points[i].direction.flat() : points[i + 1].position - here;
        // Whole pieces seldom match the spacing, so a copy that is not upright is stretched along
        // z to close the gap: points 3.33 apart at a spacing of 3 give 1.11.
        poses.push_back(Mat4::pose(here, Quat::lookRotation(ahead), {1, 1, upright ? 1 : ahead.length() / spacing}));
    }
    return poses;
}

Mat4 variation(const Node& vary, Vec3 origin, RandomStream& random)
{
    vary.allowKeys({"at", "turn", "scale"});
    const auto upTo = [&](Vec3 most) {
        return most * Vec3{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
    };
    const Vec3 shift = upTo(vary.get("at", Vec3{}));
    const Vec3 turn = upTo(vary["turn"].isScalar() ? Vec3::up * vary["turn"].as<float>() : vary.get("turn", Vec3{}));
    // One draw scales all three axes together. Seven numbers are drawn per copy whichever keys are
    // set, so adding a key leaves the other variations as they were.
    const Vec3 scale = Vec3::one + vary.get("scale", Vec3{}) * random.range(-1.f, 1.f);
    return Mat4::pose(origin + shift, Quat::euler(turn), scale) * Mat4::pose(-origin);
}

template <class Suffix>
void renameTopJoints(Sketch& sketch, Suffix suffix)
{
    for (Sketch::Joint& joint : sketch.joints)
        if (joint.parent < 0)
            joint.name += suffix(joint);
}

Poses combined(const Poses& inner, const Poses& outer)
{
    Poses all;
    // The inner poses apply first and run fastest, which decides the number that each copy's
    // joints get.
    for (const Mat4& second : outer)
        for (const Mat4& first : inner)
            all.push_back(second * first);
    return all;
}

void copy(Sketch& sketch, const Part& part)
{
    const Vec3 origin = part.keys.get("at", part.keys.get("on", part.keys.get("from", Vec3{})));
    Poses poses = part["repeat"] ? line(part["repeat"], origin) : Poses(1);
    if (part["ring"])
        poses = combined(poses, ring(part["ring"]));
    if (part["copies"]) {
        Poses listed;
        std::ranges::transform(part["copies"].items(), std::back_inserter(listed), readPose);
        poses = combined(poses, listed);
    }
    if (part["along"])
        poses = combined(poses, along(part["along"]));
    if (poses.size() * sketch.faces.size() > mostFaces)
        part.keys.fail("these copies make too many faces");

    RandomStream random(part.seed);
    const Sketch original = std::exchange(sketch, {});
    for (int index = 0; index < countOf(poses); ++index) {
        Sketch one = original;
        one.transform(poses[index] * variation(part["vary"], origin, random));
        if (poses.size() > 1)
            renameTopJoints(one, [&](const auto&) { return std::to_string(index + 1); });
        sketch.add(std::move(one));
    }
}

void mirror(Sketch& sketch, Axis axis)
{
    static constexpr const char* sideLetters[] = {"LR", "DU", "FB"};
    const char* letters = sideLetters[static_cast<int>(axis)];
    const Vec3 across = swapWithY(axis).column(1);
    Sketch image = sketch;
    image.transform(Mat4::pose({}, {}, Vec3::one - across * 2));
    // A joint on the mirror plane passes >= 0 here but fails > 0 in the image, so the two names
    // still differ.
    renameTopJoints(sketch, [&](const auto& joint) { return letters[dot(joint.pivot, across) >= 0]; });
    renameTopJoints(image, [&](const auto& joint) { return letters[dot(joint.pivot, across) > 0]; });
    sketch.add(std::move(image));
}

} // namespace

void multiply(Sketch& sketch, const Part& part)
{
    if (part["repeat"] || part["ring"] || part["copies"] || part["along"] || part["vary"])
        copy(sketch, part);
    // Each axis mirrors the result of the ones before, so two axes make four.
    for (const Node& axis : part["mirror"].items())
        mirror(sketch, axis.as<Axis>());
}

} // namespace engine
