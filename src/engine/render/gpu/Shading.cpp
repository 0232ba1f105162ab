/*
 * Turns a material and a pass into a program with its uniforms, blending and texture. The string
 * from switchesFor picks the program's variant: apply uses one for a draw, and prepare goes
 * through the variants ahead of time with the same helpers, so the two must stay in step.
 * fogReaches tells beforehand whether a draw can do without fog, and its sums mirror how the
 * vertex shader moves things.
 */
#include "engine/render/gpu/Shading.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {
namespace {

using Shader = Material::Shader;

// How far the wind shader moves even those vertices that the model gives no sway.
constexpr float leastWindSway = 0.2f;
// How much of an additive surface's brightness blooms.
constexpr float additiveGlow = 0.6f;

bool isUnlit(const Material& material)
{
    return material.shader == Shader::unlit || material.shader == Shader::additive;
}

// Rim surfaces are neither unlit nor lit: they get no lamps and no shadows, but have a look of
// their own in setLook.
bool takesLight(const Material& material)
{
    return !isUnlit(material) && material.shader != Shader::rim;
}

// Never quite black, because the pattern is drawn as a multiple of it.
Color groundColorOf(const Material& material)
{
    constexpr float least = 0.004f;
    const Color color = material.color("InnerColor");
    return {std::max(color.r, least), std::max(color.g, least), std::max(color.b, least)};
}

std::string familyOf(const Material& material)
{
    if (isUnlit(material))
        return material.texture ? "UNLIT TEXTURED" : "UNLIT";
    if (material.shader == Shader::ground)
        return "LIT GROUND";
    return material.shader == Shader::rim ? "RIM" : material.shader == Shader::water ? "WATER" : "LIT";
}

bool isFogged(const Material& material, const Pass& pass)
{
    return pass.fogged && material.fogged;
}

// A whole, opaque, lit material in fog with two lamps gives "LIT LAMPS=2 FOGGED". The order of the
// switches is fixed, so equal needs give equal strings.
std::string switchesFor(const Material& material, bool fogged, bool shadowed, int lampCount, bool spots)
{
    std::string switches = familyOf(material) + " LAMPS=" + std::to_string(lampCount);
    if (spots)
        switches += " SPOTS";
    if (material.isSeeThrough())
        switches += " SEE_THROUGH";
    if (fogged)
        switches += " FOGGED";
    // The material's own fog setting also decides whether it takes shadows, even in a pass without
    // fog.
    if (shadowed && material.fogged && takesLight(material))
        switches += " SHADOWED";
    if (Shading::wholeness(material) < 1)
        switches += " DISSOLVE";
    return switches;
}

void setLook(Program& program, const Material& material)
{
    program.set("motion", {material.shader == Shader::wind ? leastWindSway : 0, material.number("_Sway"),
                           material.number("_WaveHeight"), material.number("_Glow")});
    program.set("dissolve", material.color("_EdgeColor").withAlpha(Shading::wholeness(material)));

    if (isUnlit(material)) {
        const Vec2 tiling = material.textureOffset("_Tiling");
        const Vec2 offset = material.textureOffset();
        program.set("placement", {tiling.x, tiling.y, offset.x, offset.y});
    } else if (material.shader == Shader::rim) {
        program.set("firstColor", material.color("_InnerColor"));
        program.set("secondColor", material.color("_RimColor"));
        program.set("shape", {material.number("_RimPower")});
    } else {
        const Color emission = material.color("_Emission");
        // The alpha carries the brightest channel.
        program.set("emission", emission.withAlpha(std::max({emission.r, emission.g, emission.b})));
    }

    if (material.shader == Shader::ground) {
        const Color base = groundColorOf(material);
        const Color patch = material.color("OuterColor1");
        // colorOf has already put the base into the colour that the pattern multiplies, so the
        // patch goes in as a ratio: 0.3 over a base of 0.6 is sent as 0.5. The floor in
        // groundColorOf keeps the divisor above zero.
        program.set("secondColor", {patch.r / base.r, patch.g / base.g, patch.b / base.b});
        const float raggedness = material.number("shapeRnd");
        program.set("pattern", {lerp(0.016f, 0.034f, raggedness)});
        program.set("shape", {lerp(0.4f, -0.6f, material.number("stepRnd")), lerp(0.05f, 0.14f, raggedness)});
    }
}

// The shaders give premultiplied colour.
void setBlending(Program& program, const Material& material, const Pass& pass)
{
    const bool notesGlow = pass.purpose == Pass::Purpose::screen;
    const bool additive = material.shader == Shader::additive;
    setCapability(GL_BLEND, material.isSeeThrough());
    program.set("blending", {notesGlow ? 0.f : 1.f, additive ? 0.f : 1.f, additive ? additiveGlow : 0});
    if (additive) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else if (material.isSeeThrough()) {
        // The alpha becomes source * constant + destination * (1 - source). On the screen, a
        // source of 0.4 with a glow of 0.5 over 0 notes 0.2; elsewhere the constant is 1 and
        // coverage builds up as usual.
        glBlendColor(0, 0, 0, notesGlow ? material.number("_Glow") : 1);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_CONSTANT_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void configure(GLuint sampler, GLint wrap)
{
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

Shading::Shading(Device& shared) : device(shared)
{
    configure(clamped, GL_CLAMP_TO_EDGE);
    configure(repeated, GL_REPEAT);
}

Color Shading::colorOf(const Material& material)
{
    if (material.shader == Shader::ground)
        return material.color() * groundColorOf(material);
    return isUnlit(material) ? material.color() * material.color("_TintColor") : material.color();
}

bool Shading::takesLamps(const Material& material)
{
    return takesLight(material);
}

// The fog of a vertex grows from nought at `Pass::fogStart` along the view, later for what glows and sooner for what
// glows less than nothing, and the fog of a pixel lies between its corners'. A draw whose vertices all lie nearer, with
// room for rounding, shows no fog.
bool Shading::fogReaches(const Material& material, const Mesh& mesh, const Bounds& box, const Pass& pass)
{
    if (!isFogged(material, pass))
        return false;
    // With no box to measure, or with fog that starts at the eye or behind it, the answer has to
    // be yes.
    if (box.isEmpty() || pass.fogStart <= 0)
        return true;
    // As surface.vert: a gust's two waves, each -1..1, move a vertex along x and z; the texture's x is glow.
    const bool isLit = takesLight(material) && material.shader != Shader::water;
    const float glow = material.number("_Glow");
    const Color shine = material.color("_Emission");
    const float emission = takesLight(material) ? std::max({shine.r, shine.g, shine.b}) : 0;
    // The least glow that a vertex can have is what counts, since fog comes soonest there. The
    // texture's x adds to the glow up to a sum of 1, and emission goes on top.
    float leastGlow = isLit ? std::min(glow + mesh.uvBounds().min.x, 1.f) + emission : glow;
    Vec3 most;
    if (material.shader == Shader::water) {
        most.y = std::abs(material.number("_WaveHeight"));
        leastGlow += emission;
    } else if (isLit && material.shader != Shader::ground) {
        const float least = material.shader == Shader::wind ? leastWindSway : 0;
        // This takes the largest sway in the mesh, or the wind shader's least if that is more. The
        // waves' shares add up to at most 1.3 of it along x and 0.5 along z.
        const float sway = std::max(mesh.uvBounds().max.y, least) * std::abs(material.number("_Sway") * pass.windReach);
        most = {1.3f * sway, 0, 0.5f * sway};
    }
    const Vec3 forward = pass.view.forward;
    const Vec3 reach{std::abs(forward.x), std::abs(forward.y), std::abs(forward.z)};
    // This is the distance along the view of the box's farthest corner. Projecting the half size,
    // widened by the movement, on the absolute direction covers the eight corners with one dot
    // product.
    const float farthest = dot(box.center() - pass.view.position, forward) + dot(box.size() / 2 + most, reach);
    // Glow below zero brings the fog nearer: at -2 the stretch is 1.6, so a corner 20 away counts
    // as 32 and meets a fog that starts at 30. Glow above zero is left out, which can only err
    // towards fog.
    const float stretch = 1 - 0.3f * std::min(leastGlow, 0.f);
    constexpr float room = 0.99f;
    // The comparison is negated so that a NaN in the sums counts as fogged. For a fog that starts
    // at 30, a stretched distance up to 29.7 goes without.
    return !(farthest * stretch <= pass.fogStart * room);
}

float Shading::wholeness(const Material& material)
{
    return inverseLerp(Material::dissolved, Material::undissolved, material.number("_DissolvePower"));
}

void Shading::apply(const Material& material, const Pass& pass, const Bounds& bounds, unsigned lit, bool fogged)
{
    if (pass.purpose == Pass::Purpose::shadow) {
        // A shadow pass takes nothing from the material, so even a dissolving one gets this same
        // program.
        device.use("surface.vert", "surface.frag", "DEPTH LAMPS=0");
        glDisable(GL_BLEND);
        return;
    }

    const std::vector<Color> lamps = takesLight(material) ? pass.lamps.uniformsFor(lit) : std::vector<Color>{};
    // Bounds that the shadow view does not hold get a program without shadows, so two draws of one
    // material may use different programs.
    const bool shadowed = pass.shadowed && pass.shadowed->holds(bounds);
    Program& program =
        device.use("surface.vert", "surface.frag",
                   switchesFor(material, fogged && isFogged(material, pass), shadowed,
                               countOf(lamps) / Lamps::vectorsEach, !lamps.empty() && pass.lamps.hasSpots(lit)));
    // An empty list has no first element for `set` to read.
    if (!lamps.empty())
        program.set("lamps", lamps);
    setLook(program, material);
    setBlending(program, material, pass);
    if (isUnlit(material) && material.texture)
        bindPicture(material);
}

void Shading::prepare(const Material& material, const Pass& pass, const Bounds& bounds,
                      const std::function<void(const std::string& switches)>& trial)
{
    if (pass.purpose == Pass::Purpose::shadow) {
        const std::string switches = "DEPTH LAMPS=0";
        device.prepare("surface.vert", "surface.frag", switches).use();
        glDisable(GL_BLEND);
        if (trial)
            trial(switches);
        return;
    }
    // Overlays and surfaces that take no light get one default shape, so that the loops below
    // still run for them.
    const std::vector<Lamps::Shape> shapes = takesLight(material) && pass.purpose != Pass::Purpose::overlay
                                                 ? Lamps::shapesReaching(bounds)
                                                 : std::vector<Lamps::Shape>{{}};
    const Texture* picture = pictureOf(material);
    const bool canTry = trial && (!picture || picture->isPainted());
    // What the fog may not reach is drawn without it.
    const bool fogged = isFogged(material, pass);
    // Without a shadow view both shadow rounds ask for the same switches, as do both fog rounds
    // when there is no fog, so `trial` may get one string more than once.
    for (const Lamps::Shape& shape : shapes)
        for (const bool shadowed : {false, pass.shadowed != nullptr})
            for (const bool inFog : {fogged, false}) {
                const std::string switches = switchesFor(material, inFog, shadowed, shape.count, shape.spots);
                Program& program = device.prepare("surface.vert", "surface.frag", switches);
                if (!canTry)
                    continue;
                // Uniforms go to the program in use, so this comes before setLook.
                program.use();
                setLook(program, material);
                setBlending(program, material, pass);
                if (picture)
                    bindPicture(material);
                trial(switches);
            }
}

const Texture* Shading::pictureOf(const Material& material)
{
    return isUnlit(material) && material.texture ? material.texture.get() : nullptr;
}

void Shading::sendPicture(const Material& material)
{
    // A camera's picture is not sent, and reading it before the cameras draw would copy it for nothing.
    if (const Texture* picture = pictureOf(material); picture && !picture->isRenderTarget())
        device.uploads.of(*picture);
}

// The material must have a texture, which the callers check first.
void Shading::bindPicture(const Material& material)
{
    // Having either name is enough to repeat the picture, whatever its value; other pictures are
    // clamped, so that their opposite edges do not blend into each other.
    const bool repeats = material.has("_MainTex") || material.has("_Tiling");
    bindTexture(TextureUnit::picture, device.uploads.of(*material.texture), repeats ? repeated : clamped);
}

} // namespace engine
