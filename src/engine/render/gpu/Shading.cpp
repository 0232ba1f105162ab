#include "engine/render/gpu/Shading.h"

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

std::string switchesFor(const Material& material, const Pass& pass, bool shadowed, int lampCount, bool spots)
{
    std::string switches = familyOf(material) + " LAMPS=" + std::to_string(lampCount);
    if (spots)
        switches += " SPOTS";
    if (material.isSeeThrough())
        switches += " SEE_THROUGH";
    if (pass.fogged && material.fogged)
        switches += " FOGGED";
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
        program.set("emission", emission.withAlpha(std::max({emission.r, emission.g, emission.b})));
    }

    if (material.shader == Shader::ground) {
        const Color base = groundColorOf(material);
        const Color patch = material.color("OuterColor1");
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

float Shading::wholeness(const Material& material)
{
    return inverseLerp(Material::dissolved, Material::undissolved, material.number("_DissolvePower"));
}

void Shading::apply(const Material& material, const Pass& pass, const Bounds& bounds, unsigned lit)
{
    if (pass.purpose == Pass::Purpose::shadow) {
        device.use("surface.vert", "surface.frag", "DEPTH LAMPS=0");
        glDisable(GL_BLEND);
        return;
    }

    const std::vector<Color> lamps = takesLight(material) ? pass.lamps.uniformsFor(lit) : std::vector<Color>{};
    const bool shadowed = pass.shadowed && pass.shadowed->holds(bounds);
    Program& program = device.use("surface.vert", "surface.frag",
                                  switchesFor(material, pass, shadowed, countOf(lamps) / Lamps::vectorsEach,
                                              !lamps.empty() && pass.lamps.hasSpots(lit)));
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
    const std::vector<Lamps::Shape> shapes = takesLight(material) && pass.purpose != Pass::Purpose::overlay
                                                 ? Lamps::shapesReaching(bounds)
                                                 : std::vector<Lamps::Shape>{{}};
    const Texture* picture = pictureOf(material);
    const bool canTry = trial && (!picture || picture->isPainted());
    for (const Lamps::Shape& shape : shapes)
        for (const bool shadowed : {false, pass.shadowed != nullptr}) {
            const std::string switches = switchesFor(material, pass, shadowed, shape.count, shape.spots);
            Program& program = device.prepare("surface.vert", "surface.frag", switches);
            if (!canTry)
                continue;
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

void Shading::bindPicture(const Material& material)
{
    const bool repeats = material.has("_MainTex") || material.has("_Tiling");
    bindTexture(TextureUnit::picture, device.uploads.of(*material.texture), repeats ? repeated : clamped);
}

} // namespace engine
