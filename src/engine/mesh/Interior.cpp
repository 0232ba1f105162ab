/*
 * Collects the surfaces of a room by area and paints each area when the room is complete, and also
 * makes ramps and stairs. Areas grow through `addPanel` and `add`; `finish` moves them into one
 * sketch and leaves them spent, so it comes last. Ramps and stairs share the same wedge as the
 * slope to walk on.
 */
#include "engine/mesh/Interior.h"

namespace engine {
namespace {

constexpr float usualStepHeight = 0.35f;
constexpr float panelSize = 4;
constexpr int mostPanels = 12;
constexpr float seamWidth = 0.09f;
constexpr float seamLight = 0.62f;

// What an area looks like when the recipe does not say.
Node lookOr(const Node& look, std::string_view fallback)
{
    return look ? look : Node::parse(fallback, "(built in)");
}

// The size must be that of the part's shape, which the wedge reads for itself. The move puts the
// low edge at the origin, from where the slope rises towards z.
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

int Interior::panelsAlong(float length)
{
    // A length of 9 gets 2 panels. One of 60 would get 15 but stops at 12, so its panels are 5
    // long.
    return clampInt(roundToInt(length / panelSize), 1, mostPanels);
}

void Interior::addPanel(Sketch& area, const Points& corners)
{
    // The tone is the number of faces so far, taken before the seams are added, so a panel and its
    // four seams share one.
    Face panel{.tone = countOf(area.faces)};
    for (int i = 0; i < 4; ++i) {
        // The seam takes at most a third of a side from each end. On a side of 0.15 it is 0.05
        // wide, not 0.09, and the panel's corners cannot cross.
        const auto towards = [&](int other) { return clampLength((corners[other % 4] - corners[i]) / 3, seamWidth); };
        panel.corners.push_back({corners[i] + towards(i + 1) + towards(i + 3)});
    }
    for (int i = 0; i < 4; ++i) {
        const auto edge = [&](int index) { return Corner{.position = corners[index % 4], .light = seamLight}; };
        area.add(
            Face{.corners = {edge(i), edge(i + 1), panel.corners[(i + 1) % 4], panel.corners[i]}, .tone = panel.tone});
    }
    area.add(std::move(panel));
}

void Interior::add(Interior other, const Mat4& pose)
{
    // A new area must be listed here and in `finish`, or its faces are lost.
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
    // Each step is a box that reaches down to the floor. A height of 2.8 gives 8 steps by default.
    for (int step = 0; step < steps; ++step)
        sketch.addBox({{-size.x / 2, 0, size.z * step / steps},
                       {size.x / 2, size.y * (step + 1) / steps, size.z * (step + 1) / steps}});
    for (Face& face : sketch.faces)
        face.solid = false;
    // The boxes are seen but not solid, and the wedge is solid but not seen.
    Sketch underfoot = slope(part, size);
    for (Face& face : underfoot.faces)
        face.hidden = true;
    sketch.add(std::move(underfoot));
    return sketch;
}

} // namespace engine
