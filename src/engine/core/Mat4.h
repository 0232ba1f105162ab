#pragma once

#include "engine/core/Quat.h"

namespace engine {

// A 4 x 4 matrix, stored column by column.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales, then rotates, then moves.
    static Mat4 pose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::one);

    Mat4 operator*(const Mat4& other) const;
    // All zero when there is no inverse.
    Mat4 inverse() const;

    Vec3 column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
    Vec3 vector(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
    Vec3 point(Vec3 p) const { return vector(p) + column(3); }
};

} // namespace engine
