/*
 * Describes kinds of land by their cross-section. Each shape makes a `LandPlan` for the map and a
 * profile of contours, which say how far outside the floor's edge they run and how high, and
 * `buildLand` joins the two into a sketch. Canyon and basin share their cliffs and differ in the
 * dip of the floor.
 */
#include "engine/mesh/LandSurface.h"

namespace engine {
namespace {

// How far a cliff's top stands back from its foot, for each unit of height.
constexpr float lean = 0.2f;

// Scree, then cliffs with ledges between them, a rim, and a back that falls away below the floor.
LandProfile steppedCliffs(const Part& part, const LandPlan& plan)
{
    // With the usual height of 26 and 3 steps, each cliff rises 8.67 and leans back 1.73. The
    // first ledge then runs from 1.73 to 4.73 outside the edge, and climbs by 0.45.
    const float height = part.size("height", 26);
    const int steps = part.count("steps", 3, 1, 4);
    const float ledge = part.size("ledge", 3);
    const float ragged = part.keys.get("ragged", 1.f);
    // Held to a sixth of a cliff's rise, so that many low steps get finer crags.
    const float crag = std::min(plan.cell / 4, height / steps / 6) * ragged;
    const float scree = std::min(height / steps / 5, plan.cell / 3);

    std::vector<Contour> contours{{-scree * 1.6f, 0, 0, 0, 0.94f},
                                  {0, scree, scree / 2, scree / 3 * ragged, 0.74f, crag / 2}};
    float outside = 0;
    for (int step = 1; step <= steps; ++step) {
        const float top = height * step / steps;
        const float heave = top * 0.3f * ragged;
        const float rise = height / steps;
        // A contour three fifths of the way up the rise, which lets the cliff face bulge between
        // its foot and its top.
        contours.push_back(
            {outside + rise * lean * 0.6f, top - rise * 0.4f, 0.5f * ragged, heave * 0.85f, 0.92f, crag * 1.3f});
        outside += rise * lean;
        contours.push_back({outside, top, 0.5f * ragged, heave, 1, crag});
        // The last shelf is the rim, with a width of its own.
        const float shelf = step < steps ? ledge : part.size("rim", 9);
        outside += shelf;
        contours.push_back({outside, top + shelf * 0.15f, ledge * ragged, heave, step < steps ? 0.8f : 1, crag / 2});
    }
    contours.push_back({outside + height * lean, -height / 3, 0, 0, 0.7f, crag});
    return {contours};
}

} // namespace

Sketch shapes::canyon(const Part& part)
{
    const LandPlan plan(part);
    return buildLand(part, plan, steppedCliffs(part, plan));
}

Sketch shapes::basin(const Part& part)
{
    LandPlan plan(part);
    // Set between the making of the plan, which gives the width, and `buildLand`, which needs the
    // dip.
    plan.dip = part.keys.get("depth", plan.width / 14);
    return buildLand(part, plan, steppedCliffs(part, plan));
}

Sketch shapes::cave(const Part& part)
{
    const LandPlan plan(part);
    const float height = part.size("height", plan.width * 0.7f);
    const float heave = height * 0.12f * part.keys.get("ragged", 1.f);
    // The usual width of 16 makes this 1, so the contours below keep their proportions in wider
    // caves.
    const float unit = plan.width / 16;
    // The upper contours climb from the floor to half the height. The lower ones are the ceiling,
    // at full height 3 units inside the edge and at 0.82 of it 1 unit inside.
    return buildLand(
        part, plan,
        {.upper = {{-unit, 0, 0, 0, 0.9f},
                   {0, height * 0.12f, unit / 3, heave / 3, 0.7f, unit / 3},
                   {unit, height * 0.5f, unit / 3, heave, 1, unit * 0.7f}},
         .lower = {{-unit * 3, height, unit, heave, 0.7f, unit}, {-unit, height * 0.82f, 0, heave, 0.85f, unit * 0.7f}},
         .vault = height * 0.3f});
}

Sketch shapes::island(const Part& part)
{
    const LandPlan plan(part);
    const float depth = part.size("height", plan.width * 0.4f);
    const float shore = part.size("shore", plan.cell / 3);
    // The underside is measured down from here, which keeps it below the rim of the surface even
    // when the shore is 0.
    const float lip = shore / 4 + plan.cell / 3;
    LandProfile profile{.upper = {{0, 0}, {shore, -shore / 4, 0, 0, 0.92f}, {shore + 0.4f, -lip}}};
    if (part.keys.get("underside", true)) {
        // Deepest towards the middle: 0.6 of the depth a fifth of the width in, but 0.25 close to
        // the edge.
        profile.lower = {{-plan.width * 0.2f, -lip - depth * 0.6f, plan.cell / 2, depth / 5, 0.7f, plan.cell / 2},
                         {-plan.cell / 2, -lip - depth * 0.25f, 0, depth / 8, 0.85f, plan.cell / 4}};
        profile.vault = -depth * 0.4f;
    }
    return buildLand(part, plan, profile);
}

Sketch shapes::fence(const Part& part)
{
    const float offset = part.size("offset", 5);
    const float height = part.size("height", 200);
    // The fence is painted black, which tells it from the floor within.
    const Contour foot{.outside = offset, .height = -height, .light = 0};
    const Contour top{.outside = offset + 0.2f, .height = height, .light = 0};
    Sketch fence = buildLand(part, LandPlan(part), {{foot, top}});
    // One lit corner is enough to remove a face, so the strip that joins the floor to the fence
    // goes too. What stays lies between the two black contours.
    std::erase_if(fence.faces, [](const Face& face) {
        return std::ranges::any_of(face.corners, [](const Corner& corner) { return corner.light > 0; });
    });
    for (Face& face : fence.faces)
        face.hidden = true;
    return fence;
}

Sketch shapes::ground(const Part& part)
{
    // An empty profile adds no contours to the floor.
    return buildLand(part, LandPlan(part), {});
}

} // namespace engine
