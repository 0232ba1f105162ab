#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/mesh/Part.h"
#include "engine/render/Material.h"

#include <fmt/core.h>

namespace engine {
namespace {

enum class Solidity { box, hull };
enum class Projection { front, top };

// The share of a part's height over which its feet lighten.
constexpr float feetHeight = 0.4f;

// One value, or several that are spread evenly from bottom to top.
template <class Value>
class Gradient {
public:
    explicit Gradient(const Node& node)
    {
        float number = 0;
        const auto isChannel = [&](const Node& item) {
            return item.isScalar() && item.text().size() < 6 && parseNumber(item.text(), number);
        };
        if (std::same_as<Value, Color> && std::ranges::any_of(node.items(), isChannel))
            stops.push_back(node.as<Value>());
        else
            for (const Node& item : node.items())
                stops.push_back(item.as<Value>());
        if (stops.empty())
            node.fail("expected at least one value");
    }

    Value at(float height) const
    {
        const float place = height * (countOf(stops) - 1);
        const int below = floorToInt(place);
        return lerp(stops[below], stops[std::min(below + 1, countOf(stops) - 1)], place - below);
    }

private:
    std::vector<Value> stops;
};

// Without `done`, faces that were painted before are painted again.
template <class Value, class Apply>
void spread(Sketch& sketch, const Node& node, bool Face::*done, Apply apply)
{
    if (!node)
        return;
    const Gradient<Value> gradient(node);
    const Bounds bounds = sketch.bounds();
    for (Face& face : sketch.faces)
        if (!done || !std::exchange(face.*done, true))
            for (Corner& corner : face.corners)
                apply(corner, gradient.at(inverseLerp(bounds.min.y, bounds.max.y, corner.position.y)));
}

void project(Sketch& sketch, Projection projection)
{
    const auto [low, high] = sketch.bounds();
    for (Face& face : sketch.faces) {
        face.hasGlow = face.hasSway = true;
        for (Corner& corner : face.corners) {
            const Vec3 p = corner.position;
            corner.uv = {inverseLerp(low.x, high.x, p.x), projection == Projection::top
                                                              ? inverseLerp(low.z, high.z, p.z)
                                                              : inverseLerp(low.y, high.y, p.y)};
        }
    }
}

// The box round the part as it was drawn, before `pose` turned, stretched or slanted it; then posed as the part is. A
// box taken round the posed part would reach far past a slanting strut or a turned slab, into open air.
Sketch boxInOwnFrame(const Sketch& sketch, const Mat4& pose)
{
    const Mat4 back = pose.inverse();
    if (back.column(0) == Vec3::zero) {
        Sketch box;
        box.addBox(sketch.bounds());
        return box;
    }
    Bounds own;
    for (const Vec3& point : sketch.points())
        own.add(back.point(point));
    Sketch box;
    box.addBox(own);
    box.transform(pose);
    return box;
}

// A box that holds this much more than the hull round the part's points makes walls of open air.
constexpr float looseBox = 1.5f;
// Less room than this left over is too little to stop anything.
constexpr float looseVolume = 0.5f;

float volumeOf(const Sketch& solid)
{
    float sum = 0;
    for (const Face& face : solid.faces)
        for (std::size_t i = 1; i + 1 < face.corners.size(); ++i)
            sum += dot(face.corners[0].position, cross(face.corners[i].position, face.corners[i + 1].position));
    return std::abs(sum) / 6;
}

// For the content check, which lists a box that fits its part loosely.
void measureBox(const Sketch& sketch, const Sketch& box, const Node& solid)
{
    Content::Usage* usage = Content::recording();
    if (!usage)
        return;
    const float boxVolume = volumeOf(box);
    const float hullVolume = volumeOf(convexHull(sketch.points()));
    if (boxVolume > hullVolume * looseBox && boxVolume - hullVolume > looseVolume)
        usage->looseSolids.push_back(fmt::format("{}: the solid box holds {:.1f} times as much as the part's hull, and "
                                                 "stops things in the air round it; 'solid: hull' fits it",
                                                 solid.where(), boxVolume / std::max(hullVolume, 1e-6f)));
}

// By its own faces, or by a hidden box or hull round them; to everything, or only to walkers.
void makeSolid(Sketch& sketch, const Node& solid, const Mat4& pose, bool walkersOnly)
{
    const bool byOwnFaces = solid.text() == "true";
    Sketch standIn;
    if (!byOwnFaces && solid.text() != "false" && !sketch.faces.empty()) {
        if (solid.as<Solidity>() == Solidity::hull)
            standIn = convexHull(sketch.points());
        else {
            standIn = boxInOwnFrame(sketch, pose);
            if (!walkersOnly)
                measureBox(sketch, standIn, solid);
        }
    }
    for (Face& face : sketch.faces) {
        if (!walkersOnly)
            face.solid = face.solid.value_or(byOwnFaces);
        else if (byOwnFaces && !face.solid.value_or(false))
            face.walkers = true;
    }
    for (Face& face : standIn.faces) {
        face.hidden = true;
        face.solid = !walkersOnly;
        face.walkers = walkersOnly;
    }
    sketch.add(std::move(standIn));
}

} // namespace

void paint(Sketch& sketch, const Node& keys, const Mat4& pose)
{
    const auto material = Asset<Material>::from(keys["material"]);
    const bool hidden = keys.get("hidden", false);
    const bool smooth = keys.get("smooth", false);
    const auto shade = keys["shade"] ? std::optional(keys["shade"].as<float>()) : std::nullopt;
    for (Face& face : sketch.faces) {
        if (!face.material)
            face.material = material;
        if (!face.shade)
            face.shade = shade;
        face.hidden |= hidden;
        face.smooth |= smooth;
    }
    // A colour multiplies, so that it keeps a tint which was given further in.
    const auto multiplyColor = [](Corner& corner, Color color) { corner.color = corner.color * color; };
    spread<Color>(sketch, keys["color"], &Face::hasColor, multiplyColor);
    spread<Color>(sketch, keys["tint"], nullptr, multiplyColor);
    spread<float>(sketch, keys["glow"], &Face::hasGlow, [](Corner& corner, float glow) { corner.uv.x = glow; });
    spread<float>(sketch, keys["sway"], &Face::hasSway, [](Corner& corner, float sway) { corner.uv.y = sway; });
    if (keys["uv"])
        project(sketch, keys["uv"].as<Projection>());
    if (keys["feet"])
        darkenFeet(sketch, keys["feet"].as<float>());
    if (keys["solid"])
        makeSolid(sketch, keys["solid"], pose, false);
    if (keys["walkers"])
        makeSolid(sketch, keys["walkers"], pose, true);
}

void darkenFeet(Sketch& sketch, float amount)
{
    const Bounds bounds = sketch.bounds();
    const float knee = lerp(bounds.min.y, bounds.max.y, feetHeight);
    for (Face& face : sketch.faces)
        if (!std::exchange(face.hasFeet, true) && face.isLit())
            for (Corner& corner : face.corners)
                if (corner.uv.x == 0)
                    corner.light *= 1 - amount * inverseLerp(knee, bounds.min.y, corner.position.y);
}

void addArea(Sketch& level, Sketch area, const Node& keys)
{
    keys.allowKeys(paintKeys);
    paint(area, keys);
    for (Face& face : area.faces) {
        face.solid = face.solid.value_or(true);
        face.hasFeet = true;
    }
    level.add(std::move(area));
}

} // namespace engine
