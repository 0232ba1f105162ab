#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Type.h"

namespace engine {

struct View;

// A box, in its object's space, that lies wholly inside something solid and opaque: a thick wall, a shut door with the
// wall around it. What it hides from an eye in every part is left undrawn, so a level can keep the rooms behind a
// wall from costing anything. A box that reaches out of the solid would hide what should show; switch it off as the
// door opens.
class Occluder : public Component {
public:
    Vec3 center;
    Vec3 size = Vec3::one;

    // The enabled ones.
    static const std::vector<Ref<Occluder>>& all();

    static void describe(Type<Occluder>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

// The occluders that can hide something from one view. An orthographic view, or one from inside a box, is hidden
// nothing by it.
class Occlusion {
public:
    Occlusion() = default;
    explicit Occlusion(const View& view);

    // Whether one box alone stands between the eye and every point of these.
    bool hides(const Bounds& bounds) const;
    bool isEmpty() const { return boxes.empty(); }

private:
    struct Box {
        Mat4 toLocal;
        Bounds extent;
        // In the box's own space.
        Vec3 eye;
    };

    static bool crosses(const Box& box, Vec3 point);

    std::vector<Box> boxes;
};

} // namespace engine
