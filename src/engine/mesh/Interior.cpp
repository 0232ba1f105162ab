#include "engine/mesh/Interior.h"

namespace engine {
namespace {

constexpr float usualStepHeight = 0.35f;

// What an area looks like when the recipe does not say.
Node lookOr(const Node& look, std::string_view fallback)
{
    return look ? look : Node::parse(fallback, "(built in)");
}

Sketch slope(const Part& part, Vec3 size)
{
    Sketch sketch = shapes::wedge(part);
    sketch.transform(Mat4::pose({0, size.y / 2, size.z / 2}));
    for (Face& face : sketch.faces)
        face.solid = true;
    return sketch;
}

} // namespace

float Interior::ribSpacing(const Part& part, float fallback)
{
    const float spacing = part.keys.get("ribs", fallback);
    if (spacing != 0 && spacing < 1)
        part["ribs"].fail("ribs stand at least 1 apart, or 0 for none");
    return spacing;
}

void Interior::add(Interior other, const Mat4& pose)
{
    for (const auto area : {&Interior::floor, &Interior::walls, &Interior::ceiling, &Interior::trim, &Interior::lights,
                            &Interior::glass}) {
        (other.*area).transform(pose);
        (this->*area).add(std::move(other.*area));
    }
}

Sketch Interior::finish(const Part& part)
{
    for (Face& face : lights.faces)
        face.solid = false;
    Sketch whole;
    addArea(whole, std::move(floor), part["floor"]);
    addArea(whole, std::move(walls), part["walls"]);
    addArea(whole, std::move(ceiling), part["ceiling"] ? part["ceiling"] : part["walls"]);
    addArea(whole, std::move(trim), lookOr(part["trim"], "{tint: 999999}"));
    addArea(whole, std::move(lights), lookOr(part["lights"], "{color: ffffff, glow: 1}"));
    addArea(whole, std::move(glass), lookOr(part["glass"], "{hidden: true}"));
    return whole;
}

Sketch shapes::ramp(const Part& part)
{
    return slope(part, readSize3(part.shape));
}

// Feet meet a smooth slope through the steps.
Sketch shapes::stairs(const Part& part)
{
    const Vec3 size = readSize3(part.shape);
    Sketch sketch;
    const int steps = part.count("steps", clampInt(roundToInt(size.y / usualStepHeight), 1, 256), 1);
    for (int step = 0; step < steps; ++step)
        sketch.addBox({{-size.x / 2, 0, size.z * step / steps},
                       {size.x / 2, size.y * (step + 1) / steps, size.z * (step + 1) / steps}});
    for (Face& face : sketch.faces)
        face.solid = false;
    Sketch underfoot = slope(part, size);
    for (Face& face : underfoot.faces)
        face.hidden = true;
    sketch.add(std::move(underfoot));
    return sketch;
}

} // namespace engine
