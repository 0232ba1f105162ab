#pragma once

#include "engine/render/Camera.h"

namespace dev {

using namespace engine;

// Around everything that is drawn on and below an object.
Bounds drawnBounds(const SceneObject& object);
// Puts the camera where the bounds just fill its view. At yaw 0 it stands on their -z side and sees a creature's face;
// a positive pitch looks down.
void frameBounds(Camera& camera, const Bounds& bounds, float yaw, float pitch);

} // namespace dev
