/*
 * Builds a model from its recipe, one part at a time. buildPart() finds the part's shape in a
 * table, checks the keys against it, and then runs the shape's function, deformation, placing,
 * paint, joint and copies in that order. The shape 'parts' calls buildPart() again for each of its
 * items, so a recipe is a tree that is built from the leaves up. Each part is passed down a seed,
 * and a static depth counter stops recipes that nest without end.
 */
#include "engine/core/Format.h"
#include "engine/mesh/Part.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr float usualFeet = 0.2f;
constexpr int deepestGroup = 64;

struct Shape {
    std::string_view name;
    Sketch (*build)(const Part& part);
    // The keys that only this shape takes, between spaces.
    std::string ownKeys;
};

Sketch group(const Part& part)
{
    Sketch whole;
    // Unsigned, so that the sum may wrap round. From seed 0 the first item gets 7 and the second 7
    // * 31 + 7 = 224, so adding an item at the end leaves the seeds before it alone.
    unsigned seed = part.seed;
    for (const Node& item : part.shape.items())
        whole.add(buildPart(item, static_cast<int>(seed = seed * 31 + 7)));
    return whole;
}

Sketch otherModel(const Part& part)
{
    // Returns a copy, which buildPart() goes on to deform, place and paint.
    return *Asset<Sketch>::from(part.shape);
}

// To add a shape, add a row here: shapeOf() and checkKeys() both read this table.
const std::vector<Shape>& allShapes()
{
    using namespace shapes;
    static const std::string land = "floor cliffs cell roll hills pads";
    static const std::string cliffs = land + " width height ragged";
    static const std::string interior = "floor walls ceiling trim lights glass ribs windows";
    static const std::vector<Shape> table{
        {"parts", group},
        {"model", otherModel},
        {"box", box, "bevel"},
        {"wedge", wedge},
        {"sphere", sphere, "detail"},
        {"hull", hull},
        {"extrude", extrude, "depth bevel"},
        {"sheet", sheet},
        {"quad", quad},
        {"plane", plane, "cell"},
        {"cylinder", cylinder, "sides bevel"},
        {"cone", cone, "sides"},
        {"dome", dome, "sides"},
        {"capsule", capsule, "sides"},
        {"lathe", lathe, "sides"},
        {"loft", loft, "sides"},
        {"tube", tube, "radius sides curve"},
        {"torus", torus, "sides segments arc"},
        {"canyon", canyon, cliffs + " steps ledge rim"},
        {"cave", cave, cliffs},
        {"basin", basin, cliffs + " steps ledge rim depth"},
        {"island", island, cliffs + " shore underside"},
        {"ground", ground, land},
        {"fence", fence, cliffs + " offset"},
        {"room", room, interior + " doors without"},
        {"corridor", corridor, interior + " size"},
        {"ramp", ramp},
        {"stairs", stairs, "steps"},
    };
    return table;
}

// Null for a part without one, which a joint may be.
const Shape* shapeOf(const Node& keys)
{
    const Shape* found = nullptr;
    for (const Shape& shape : allShapes()) {
        if (!keys[shape.name])
            continue;
        if (found)
            keys[shape.name].fail(fmt::format("a part has one shape, not '{}' and '{}'", found->name, shape.name));
        found = &shape;
    }
    return found;
}

void checkKeys(const Node& keys, const Shape* shape)
{
    std::vector<std::string_view> known{"at",    "on",    "from", "to",     "turn",   "scale",  "axis",   "cuts",
                                        "taper", "twist", "bend", "skew",   "rough",  "inside", "seed",   "joint",
                                        "pivot", "ring",  "vary", "repeat", "copies", "along",  "mirror", "chunk"};
    known.insert(known.end(), paintKeys.begin(), paintKeys.end());
    for (const Shape& any : allShapes())
        known.push_back(any.name);
    // Keys of another shape stay unknown, so 'bevel' on a sphere is refused.
    if (shape)
        std::ranges::copy(split(shape->ownKeys, ' '), std::back_inserter(known));
    keys.allowKeys(known);
    if (!shape && !keys["joint"])
        keys.fail("a part needs a shape, such as 'box', or 'parts'");
    // 'from' and 'to' count as one way of placing, so that they can be given together.
    if (keys.has("at") + keys.has("on") + (keys.has("from") || keys.has("to")) > 1)
        keys.fail("give only one of 'at', 'on' and 'from'");
    if (keys["pivot"] && !keys["joint"])
        keys["pivot"].fail("only a 'joint' has a pivot");
}

// Stretches the shape's axis from the origin to `reach`, and returns how.
Mat4 stretch(Sketch& sketch, const Part& part, Vec3 reach)
{
    const Vec3 axis = swapWithY(part.axis()).column(1);
    const Bounds bounds = sketch.bounds();
    if (reach == Vec3::zero || dot(bounds.size(), axis) == 0)
        part["to"].fail("there is no length between 'from' and 'to'");
    // Only the component along the axis differs from 1. A shape 2 long with a reach of 6 gets 1 +
    // (6 / 2 - 1) = 3 there and keeps its thickness.
    const Vec3 scale = Vec3::one + axis * (reach.length() / dot(bounds.size(), axis) - 1);
    const Quat aim = part.axis() == Axis::z ? Quat::lookRotation(reach) : Quat::fromTo(axis, reach);
    // Read from right to left: the shape's low end slides to the origin, then it is scaled, then
    // aimed. Scaling before the slide would leave the low end off the origin.
    const Mat4 stretched = Mat4::pose({}, aim, scale) * Mat4::pose(-axis * dot(bounds.min, axis));
    sketch.transform(stretched);
    return stretched;
}

struct Placing {
    // Where the part's origin has gone.
    Vec3 origin;
    // The whole move from the part's own frame.
    Mat4 pose;
};

Placing place(Sketch& sketch, const Part& part)
{
    Mat4 pose = Mat4::pose({}, part.keys.get("turn", Quat{}), part.keys.get("scale", Vec3::one));
    Vec3 origin = part.keys.get("at", Vec3{});
    if (part["on"]) {
        origin = part["on"].as<Vec3>();
        // The lift comes before the turn and scale, so it is the bottom of the unturned shape that
        // lands on the point. A box from y = -1 to 1 is raised by 1.
        pose = pose * Mat4::pose({0, sketch.faces.empty() ? 0 : -sketch.bounds().min.y, 0});
    } else if (part["from"] || part["to"]) {
        // The turn and scale go first, because stretch() measures the shape as they leave it. Its
        // length then comes from the reach, whatever the scale was. A 'from' without a 'to' is
        // refused by require().
        origin = part.keys.get("from", Vec3{});
        sketch.transform(pose);
        pose = stretch(sketch, part, part.keys.require("to").as<Vec3>() - origin) * pose;
        sketch.transform(Mat4::pose(origin));
        return {origin, Mat4::pose(origin) * pose};
    }
    sketch.transform(Mat4::pose(origin) * pose);
    return {origin, Mat4::pose(origin) * pose};
}

Sketch buildShape(const Shape& shape, const Part& part)
{
    // Shared by all nested calls. The destructor of Level takes the count back down however the
    // build ends, so a recipe that fails does not use up depth for the next one.
    static int depth = 0;
    const struct Level {
        Level() { ++depth; }
        ~Level() { --depth; }
    } level;
    if (depth > deepestGroup)
        part.keys.fail("this recipe uses itself");
    return shape.build(part);
}

} // namespace

Sketch buildPart(const Node& recipe, int seed)
{
    const Node keys = expandRecipe(Sketch::folder, recipe);
    const Shape* shape = shapeOf(keys);
    checkKeys(keys, shape);
    // Without a 'seed' of its own the part keeps the one passed in, since x ^ 0 is x.
    const Part part{keys, shape ? keys[shape->name] : Node{}, seed ^ keys.get("seed", 0)};

    Sketch sketch = shape ? buildShape(*shape, part) : Sketch{};
    // The deformation works in the part's own frame, so it must come before placing. Paint and
    // joint come before multiply(), so that the copies are made from a finished part.
    deform(sketch, part);
    const auto [origin, pose] = place(sketch, part);
    paint(sketch, keys, pose);
    if (keys["joint"])
        sketch.hangFrom(keys["joint"].text(), keys.get("pivot", origin));
    multiply(sketch, part);
    return sketch;
}

Asset<Sketch> Sketch::fromContent(const Node& recipe)
{
    auto sketch = Asset<Sketch>::make(buildPart(recipe, 0));
    // Done once here for the whole model, as buildPart() also runs for every nested part.
    darkenFeet(*sketch, usualFeet);
    return sketch;
}

} // namespace engine
