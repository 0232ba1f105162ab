#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

class SceneObject;

// A solid triangle that faces upward.
struct GroundTriangle {
    Vec3 a, b, c;

    // Twice as long as the area.
    Vec3 facing() const { return cross(b - a, c - a); }
};

// The triangles of the mesh colliders at and below `top`, in the space of `space`. Works while a file is being built.
// Leaves out what was scattered, objects that are switched off, and all that `ignore` says yes to.
std::vector<GroundTriangle> groundBelow(const SceneObject& top, const Mat4& space,
                                        const std::function<bool(const SceneObject&)>& ignore = {});

// The child that holds what `scatter:` made.
inline constexpr const char* scatterHolder = "scatter";

} // namespace engine
