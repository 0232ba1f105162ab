#include "engine/render/gpu/Finisher.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"

namespace engine {
namespace {

// Bloom is worked out at fixed heights, so it looks and costs the same on any screen.
constexpr int glowHeight = 180;
constexpr int blurHeight = 90;
constexpr float bloomGain = 2;

template <class Effect>
void takeStrongest(float& strength, const Camera& camera, float Effect::*amount)
{
    if (const Ref<Effect> effect = camera.get<Effect>(); effect && effect->isEnabled())
        strength = std::max(strength, (*effect).*amount);
}

Vec2 pixelOf(const FrameBuffer& buffer)
{
    const Vec2 size = buffer.target().size();
    return {1 / size.x, 1 / size.y};
}

} // namespace

void Finisher::Effects::addThoseOf(const Camera& camera)
{
    takeStrongest(bloom, camera, &Bloom::intensity);
    takeStrongest(vignette, camera, &Vignette::intensity);
    takeStrongest(vintage, camera, &Vintage::amount);
}

void Finisher::finish(const FrameBuffer& scene, const Effects& effects, const DrawTarget& screen)
{
    if (effects.bloom > 0)
        bindTexture(TextureUnit::glow, blurredGlow(scene).color());
    screen.bind();
    bindTexture(TextureUnit::picture, scene.color());
    Program& program = device.use("screen.vert", "finish.frag", effects.bloom > 0 ? "BLOOM" : "");
    program.set("strength", {effects.bloom * bloomGain, effects.vignette, effects.vintage});
    program.set("corner", packed(toVec3(scene.target().size() - Vec2{1, 1})));
    device.fill();
}

void Finisher::prepare(const Effects& effects)
{
    // They read the cameras' picture, whose sides are not powers of two, and the glow made from it.
    const GLuint read = device.trialTarget(FrameBuffer::Layout::color, 3).color();
    bindTexture(TextureUnit::picture, read);
    bindTexture(TextureUnit::glow, read);
    // A camera may lose its bloom, or another take over.
    for (const std::string_view switches : {"", "BLOOM"}) {
        device.prepare("screen.vert", "finish.frag", switches).use();
        device.fillTrial(FrameBuffer::Layout::colorAndDepth);
    }
    if (effects.bloom > 0)
        for (const std::string_view shader : {"glow.frag", "blur.frag"}) {
            device.prepare("screen.vert", shader).use();
            device.fillTrial(FrameBuffer::Layout::color);
        }
    bindTexture(TextureUnit::picture, 0);
    bindTexture(TextureUnit::glow, 0);
}

const FrameBuffer& Finisher::blurredGlow(const FrameBuffer& scene)
{
    const float aspect = std::min(scene.target().size().x / scene.target().size().y, 8.f);
    const auto sized = [&](std::optional<FrameBuffer>& slot, int height) {
        FrameBuffer::sized(slot, roundToInt(aspect * static_cast<float>(height)), height, FrameBuffer::Layout::color);
    };
    sized(glow, glowHeight);
    sized(halfBlurred, blurHeight);
    sized(blurred, blurHeight);

    filter("glow.frag", scene, *glow, pixelOf(*glow) / 4);
    filter("blur.frag", *glow, *halfBlurred, {pixelOf(*blurred).x, 0});
    filter("blur.frag", *halfBlurred, *blurred, {0, pixelOf(*blurred).y});
    return *blurred;
}

void Finisher::filter(std::string_view shader, const FrameBuffer& from, const FrameBuffer& to, Vec2 stride)
{
    to.target().bind();
    bindTexture(TextureUnit::picture, from.color());
    device.use("screen.vert", shader).set("stride", packed(toVec3(stride)));
    device.fill();
}

} // namespace engine
