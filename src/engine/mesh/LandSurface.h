#pragma once

#include "engine/mesh/LandPlan.h"

namespace engine {

// A line that runs round the floor of a piece of land, such as the foot or the top of a cliff.
struct Contour {
    // From the floor's edge, and from the floor.
    float outside = 0;
    float height = 0;
    // How far each of the two may wander.
    float wander = 0;
    float heave = 0;
    // Shading painted onto the land here.
    float light = 1;
    // How far each of its corners may jut out.
    float crag = 0;
};

// The cross-section of a piece of land, from the floor outward.
struct LandProfile {
    std::vector<Contour> upper;
    // A second surface that faces down: a cave's roof or an island's underside. It ends at the last upper contour.
    std::vector<Contour> lower;
    // How far that surface bulges on from its first contour.
    float vault = 0;
};

// Lays a loose grid over the plan and slices it along the contours, so that any layout comes out watertight.
Sketch buildLand(const Part& part, LandPlan plan, const LandProfile& profile);

} // namespace engine
