/*
 * Chooses up to six point and spot lights for one view, strongest first, and works out each one's
 * shader vectors once, relative to that view's eye. A box is then turned into a mask whose bit i
 * stands for the i-th chosen lamp, and the spot test and the uniforms are read from that mask. A
 * mask therefore means something only to the object that made it. Shapes are worked out without a
 * view, from all lights near a box.
 */
#include "engine/render/gpu/Lamps.h"

#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/SceneUniforms.h"

namespace engine {
namespace {

// Each count costs a shader of its own, and compiling one stalls a frame. A lone lamp is common enough to have one.
constexpr std::size_t fewLamps = 2;
// Also the size that three or more lamps are padded to, so raising it makes each such draw carry
// more vectors.
constexpr std::size_t mostLamps = 6;
static_assert(mostLamps <= sizeof(unsigned) * 8);
constexpr float lampGain = 1.6f;
// The share of a spot's cone that is fully lit.
constexpr float spotCore = 0.6f;

float brightness(const Light& light)
{
    return light.intensity * std::max({light.color.r, light.color.g, light.color.b});
}

// The number of lamps of the shader that takes that many.
std::size_t shaderCount(std::size_t count)
{
    // 0, 1 and 2 stay as they are; 3 to 6 become 6.
    return count > 1 ? (count > fewLamps ? mostLamps : fewLamps) : count;
}

bool isLamp(const Light& light)
{
    // A range above zero also keeps the divisions by it in the weight and the uniforms finite.
    return light.kind != Light::Kind::sun && brightness(light) > 0 && light.range > 0;
}

} // namespace

Ref<Light> brightestSun()
{
    Ref<Light> best;
    // The comparison is strict, so of equally bright suns the first listed wins, and one of zero
    // brightness is never taken.
    for (const Ref<Light>& light : Light::all())
        if (light->kind == Light::Kind::sun && brightness(*light) > (best ? brightness(*best) : 0))
            best = light;
    return best;
}

Lamps::Lamps(const View& view)
{
    struct Candidate {
        float weight;
        const Light* light;
    };

    std::vector<Candidate> candidates;
    for (const Ref<Light>& light : Light::all()) {
        const Vec3 position = light->object().position();
        if (!isLamp(*light) || !view.holds(Bounds::around(position, Vec3::one * (light->range * 2))))
            continue;
        // With range 10 this is 2 at the lamp itself, 1 at distance 5 and 0.5 at distance 15.
        const float apparentSize = light->range / (distance(position, view.position) + light->range / 2);
        candidates.push_back({apparentSize * std::sqrt(brightness(*light)), light.get()});
    }
    // Being stable, it leaves lamps of equal weight in listed order.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::weight);

    // A lamp dims as it nears the best one left out, so that they change places without a jump.
    const float cutOff = candidates.size() > mostLamps ? candidates[mostLamps].weight : 0;
    // Against a cut-off of 1, a weight of 1.1 gives about 0.36, and full strength starts at 4/3.
    // With six candidates or fewer the cut-off is 0 and none is dimmed.
    for (const auto& [weight, light] : std::span(candidates).first(std::min(candidates.size(), mostLamps)))
        chosen.push_back(describe(*light, view, clamp01(4 * (1 - cutOff / weight))));
}

Lamps::Lamp Lamps::describe(const Light& light, const View& view, float strength)
{
    Vec3 coneAxis;
    float coneOffset = 1;
    if (light.kind == Light::Kind::spot) {
        // The clamp keeps the two cosines below apart; at an angle of 0 their difference would be
        // 0.
        const float halfAngle = clamp(light.spotAngle, 1, 179) * degToRad / 2;
        const float sharpness = 1 / (std::cos(halfAngle * spotCore) - std::cos(halfAngle));
        coneAxis = light.object().forward() * -sharpness;
        // The axis dotted with the unit direction towards the lamp, plus this offset, is 0 at the
        // cone's edge and 1 at the fully lit core. For a 60 degree spot the sharpness is about
        // 11.8 and the offset about -10.2.
        coneOffset = -std::cos(halfAngle) * sharpness;
    }
    const Vec3 position = light.object().position();
    return {position,
            light.range,
            light.kind == Light::Kind::spot,
            {packed(position - view.position, 1 / (light.range * light.range)),
             packed(linearLight(light.color, light.intensity * lampGain * strength), coneOffset), packed(coneAxis)}};
}

unsigned Lamps::reaching(const Bounds& bounds) const
{
    unsigned reached = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (distance(bounds.closestPoint(chosen[i].position), chosen[i].position) < chosen[i].range)
            reached |= 1u << i;
    return reached;
}

bool Lamps::hasSpots(unsigned reaching) const
{
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (reaching & 1u << i && chosen[i].isSpot)
            return true;
    return false;
}

std::vector<Color> Lamps::uniformsFor(unsigned reaching) const
{
    std::vector<Color> uniforms;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (reaching & 1u << i)
            uniforms.insert(uniforms.end(), std::begin(chosen[i].uniforms), std::end(chosen[i].uniforms));
    // Three lamps bring 9 vectors and are filled up to 18; an empty mask gives an empty list.
    uniforms.resize(shaderCount(uniforms.size() / vectorsEach) * vectorsEach, Color::clear);
    return uniforms;
}

std::vector<Lamps::Shape> Lamps::shapesReaching(const Bounds& bounds)
{
    std::size_t spots = 0;
    std::size_t others = 0;
    for (const Ref<Light>& light : Light::all()) {
        const Vec3 position = light->object().position();
        if (isLamp(*light) && distance(bounds.closestPoint(position), position) < light->range)
            ++(light->kind == Light::Kind::spot ? spots : others);
    }

    // A view picks any few of them.
    std::vector<Shape> shapes{{}};
    for (std::size_t count = 1; count <= std::min(spots + others, mostLamps); ++count) {
        const int lamps = static_cast<int>(shaderCount(count));
        for (const bool withSpots : {false, true}) {
            const Shape shape{lamps, withSpots};
            // One spot is enough for a shape with cones, but one without needs all its lamps to be
            // others. One spot and two others give counts 1 and 2 both ways, and 6 only with
            // cones.
            const bool possible = withSpots ? spots > 0 : others >= count;
            if (possible && std::ranges::find(shapes, shape) == shapes.end())
                shapes.push_back(shape);
        }
    }
    return shapes;
}

} // namespace engine
