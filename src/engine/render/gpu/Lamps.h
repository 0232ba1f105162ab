#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Light;
struct View;

// The few point and spot lights that matter most to a view.
class Lamps {
public:
    static constexpr int vectorsEach = 3;

    Lamps() = default;
    explicit Lamps(const View& view);

    // Which of them reach the box, a bit for each.
    unsigned reaching(const Bounds& bounds) const;
    // The shader's `lamps` for those, filled up with dark ones to a count that has a shader.
    std::vector<Color> uniformsFor(unsigned reaching) const;
    // Whether any of those has a cone; the others light all round, which the shader works out for less.
    bool hasSpots(unsigned reaching) const;

    // A kind of shader for lamps: how many it takes, and whether it works out cones.
    struct Shape {
        int count = 0;
        bool spots = false;

        bool operator==(const Shape&) const = default;
    };

    // Every shape that a surface inside the box may be drawn with, from wherever it is seen.
    static std::vector<Shape> shapesReaching(const Bounds& bounds);

private:
    struct Lamp {
        Vec3 position;
        float range = 0;
        bool isSpot = false;
        Color uniforms[vectorsEach];
    };

    static Lamp describe(const Light& light, const View& view, float strength);

    std::vector<Lamp> chosen;
};

// None when no sun shines.
Ref<Light> brightestSun();

} // namespace engine
