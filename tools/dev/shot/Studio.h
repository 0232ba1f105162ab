#pragma once

#include "dev/Sandbox.h"
#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

namespace dev {

// A lit stage with a floor and a caption, on which one subject at a time is portrayed.
class Studio {
public:
    explicit Studio(Sandbox& sandbox);

    // Replaces the subject by a copy of `source`. Unless it is `live`, the copy keeps only what is seen, so that no
    // rule of the game moves, hides or destroys it.
    SceneObject& show(const SceneObject& source, bool live);
    Picture portray(const Bounds& bounds, float yaw, float pitch, const std::string& caption);

private:
    Sandbox& sandbox;
    Ref<SceneObject> holder;
    Ref<SceneObject> captions;
};

} // namespace dev
