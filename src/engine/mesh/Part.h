#pragma once

#include "engine/mesh/Sketch.h"

// The steps that turn one part of a model recipe into faces. docs/authoring/models.md describes the language.
namespace engine {

enum class Axis { x, y, z };

// One map of a recipe, with readers that refuse senseless numbers.
struct Part {
    Node keys;
    // The value of the key that names its shape.
    Node shape;
    int seed = 0;

    const Node& operator[](std::string_view key) const { return keys[key]; }
    int count(std::string_view key, int fallback, int least, int most = 256) const;
    float size(std::string_view key, float fallback) const;
    Axis axis() const;
};

float readSize(const Node& node);
Vec2 readSize2(const Node& node);
Vec3 readSize3(const Node& node);
// A list of `least` to `most` numbers.
std::vector<float> readNumbers(const Node& node, int least, int most);
Points readPoints(const Node& node, int least);

// Exchanges y and that axis.
Mat4 swapWithY(Axis axis);
// A curve through the points, with `steps` pieces from each to the next.
Points smoothCurve(const Points& points, int steps);
// Empty when the points lie in one plane.
Sketch convexHull(const Points& points);

// The whole part: shape, deformation, pose, paint, joint and copies.
Sketch buildPart(const Node& recipe, int seed);

void deform(Sketch& sketch, const Part& part);
void multiply(Sketch& sketch, const Part& part);
// Gives the look in `keys` to the faces that have none of their own yet. `pose` is the move that placed the part, so
// that a box round it is drawn in its own frame and turns with it.
void paint(Sketch& sketch, const Node& keys, const Mat4& pose = {});
void darkenFeet(Sketch& sketch, float amount);
// Adds one area of a level shape, such as its floor, painted by `keys` and solid unless they say otherwise.
void addArea(Sketch& level, Sketch area, const Node& keys);

inline constexpr std::array<std::string_view, 12> paintKeys{"color", "tint",  "material", "glow",   "sway", "shade",
                                                            "feet",  "solid", "hidden",   "smooth", "uv",   "walkers"};

namespace shapes {

Sketch box(const Part& part);
Sketch wedge(const Part& part);
Sketch sphere(const Part& part);
Sketch hull(const Part& part);
Sketch extrude(const Part& part);
Sketch sheet(const Part& part);
Sketch quad(const Part& part);
Sketch plane(const Part& part);

Sketch cylinder(const Part& part);
Sketch cone(const Part& part);
Sketch dome(const Part& part);
Sketch capsule(const Part& part);
Sketch lathe(const Part& part);
Sketch loft(const Part& part);
Sketch tube(const Part& part);
Sketch torus(const Part& part);

Sketch canyon(const Part& part);
Sketch fence(const Part& part);
Sketch cave(const Part& part);
Sketch basin(const Part& part);
Sketch island(const Part& part);
Sketch ground(const Part& part);

Sketch room(const Part& part);
Sketch corridor(const Part& part);
Sketch ramp(const Part& part);
Sketch stairs(const Part& part);

} // namespace shapes
} // namespace engine
