#include "engine/render/gpu/Finisher.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"

#include <array>
#include <string>

namespace engine {
namespace {

// Bloom is worked out at fixed heights, so it looks and costs the same on any screen.
constexpr int glowHeight = 180;
constexpr int blurHeight = 90;
constexpr float bloomGain = 2;
// How far from a pixel the smoothing reads.
constexpr int reach = 2;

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

// Effects without strength are left out of the program; INSIDE draws the pixels whose reads all lie in the picture.
std::string switchesFor(bool blooms, bool graded, bool inside)
{
    std::string switches;
    if (blooms)
        switches += " BLOOM";
    if (graded)
        switches += " GRADED";
    if (inside)
        switches += " INSIDE";
    return switches;
}

bool isGraded(const Finisher::Effects& effects)
{
    return effects.vignette > 0 || effects.vintage > 0;
}

} // namespace

void Finisher::Effects::addThoseOf(const Camera& camera)
{
    takeStrongest(bloom, camera, &Bloom::intensity);
    takeStrongest(vignette, camera, &Vignette::intensity);
    takeStrongest(vintage, camera, &Vintage::amount);
}

void Finisher::finish(const FrameBuffer& scene, GLuint depth, const Effects& effects, const DrawTarget& screen)
{
    if (effects.bloom > 0)
        bindTexture(TextureUnit::glow, blurredGlow(scene).color());
    screen.bind();
    bindTexture(TextureUnit::picture, scene.color());
    bindTexture(TextureUnit::pictureDepth, depth);
    const auto draw = [&](bool inside, std::initializer_list<std::array<int, 4>> areas) {
        Program& program =
            device.use("screen.vert", "finish.frag", switchesFor(effects.bloom > 0, isGraded(effects), inside));
        program.set("strength", {effects.bloom * bloomGain, effects.vignette, effects.vintage});
        program.set("corner", packed(toVec3(scene.target().size() - Vec2{1, 1})));
        for (const auto& [left, bottom, width, height] : areas) {
            glScissor(left, bottom, std::max(width, 0), std::max(height, 0));
            device.fill();
        }
    };

    // Only the border's pixels need their reads kept inside the picture: that care costs a tenth of the pass.
    const int width = screen.width;
    const int height = screen.height;
    glEnable(GL_SCISSOR_TEST);
    if (width > 2 * reach && height > 2 * reach)
        draw(true, {{reach, reach, width - 2 * reach, height - 2 * reach}});
    draw(false, {{0, 0, width, reach},
                 {0, height - reach, width, reach},
                 {0, reach, reach, height - 2 * reach},
                 {width - reach, reach, reach, height - 2 * reach}});
    glDisable(GL_SCISSOR_TEST);
    // It is drawn into again next frame.
    bindTexture(TextureUnit::pictureDepth, 0);
}

void Finisher::prepare(const Effects& effects)
{
    // They read the cameras' picture, whose sides are not powers of two, and the glow made from it.
    const GLuint read = device.trialTarget(FrameBuffer::Layout::color, 3).color();
    bindTexture(TextureUnit::picture, read);
    bindTexture(TextureUnit::glow, read);
    // A camera may lose its bloom or its grading, or another take over. Those drawn now come first, in case the trials
    // run out.
    const bool blooms = effects.bloom > 0;
    const bool graded = isGraded(effects);
    for (const auto& [bloom, grade] :
         {std::pair{blooms, graded}, {!blooms, graded}, {blooms, !graded}, {!blooms, !graded}})
        for (const bool inside : {true, false}) {
            device.prepare("screen.vert", "finish.frag", switchesFor(bloom, grade, inside)).use();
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
