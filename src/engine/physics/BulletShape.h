#pragma once

#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

// The form's geometry must outlive it.
std::unique_ptr<btCollisionShape> makeBulletShape(const Form& form);

} // namespace engine
