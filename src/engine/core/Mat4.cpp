/*
 * Builds, multiplies and inverts matrices, leaving the last two to glm, which shares the column
 * order of `m`.
 */
#include "engine/core/Mat4.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

Mat4 fromGlm(const glm::mat4& matrix)
{
    Mat4 result;
    std::copy_n(glm::value_ptr(matrix), 16, result.m);
    return result;
}

} // namespace

Mat4 Mat4::pose(Vec3 position, Quat rotation, Vec3 scale)
{
    const Vec3 x = rotation * Vec3::right * scale.x;
    const Vec3 y = rotation * Vec3::up * scale.y;
    const Vec3 z = rotation * Vec3::forward * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Mat4 Mat4::operator*(const Mat4& other) const
{
    // The right-hand matrix acts on a point first.
    return fromGlm(glm::make_mat4(m) * glm::make_mat4(other.m));
}

Mat4 Mat4::inverse() const
{
    const glm::mat4 matrix = glm::make_mat4(m);
    // A scale of 0 on some axis makes the determinant 0, and a NaN determinant fails the
    // comparison too; both give the zero matrix.
    return fromGlm(std::abs(glm::determinant(matrix)) > 1e-30f ? glm::inverse(matrix) : glm::mat4(0));
}

} // namespace engine
