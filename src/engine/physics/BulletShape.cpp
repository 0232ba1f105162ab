/*
 * Builds the Bullet collision shape for a form, with the form's size or scale worked into it, and
 * an empty shape for a form without volume.
 */
#include "engine/physics/BulletShape.h"

#include "engine/physics/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace engine {

std::unique_ptr<btCollisionShape> makeBulletShape(const Form& form)
{
    constexpr float margin = 0.01f;
    const btVector3 size = toBullet(form.size);
    switch (form.kind) {
    case Form::Kind::round:
        if (size.y() == 0)
            return std::make_unique<btSphereShape>(size.x());
        return std::make_unique<btCapsuleShape>(size.x(), size.y());
    case Form::Kind::box:
        // Bullet wants half extents, which must not be negative: a size of (2, -4, 6) gives (1, 2,
        // 3).
        return std::make_unique<btBoxShape>(size.absolute() / 2);
    case Form::Kind::hull: {
        const std::vector<Vec3>& corners = form.geometry->hull().corners;
        // There must be at least one corner to point at; Bullet copies them.
        auto hull = std::make_unique<btConvexHullShape>(&corners.front().x, countOf(corners), sizeof(Vec3));
        hull->setMargin(margin);
        hull->setLocalScaling(size);
        return hull;
    }
    case Form::Kind::triangles:
        return std::make_unique<btScaledBvhTriangleMeshShape>(&form.geometry->bulletShape(), size);
    case Form::Kind::none:
        break;
    }
    return std::make_unique<btEmptyShape>();
}

} // namespace engine
